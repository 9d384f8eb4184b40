#pragma once

// The effects that ride on a car, in the model's own units. Each function adds one under `parent`.

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace fivelane {

class SwitchCarColor;

namespace carEffects {

// These run for as long as their object is active.
Object& AddTrails(Object& parent, SwitchCarColor& colour);
Object& AddFlames(Object& parent, Vec3 exhaust, SwitchCarColor& colour);
Object& AddStartGlow(Object& parent, SwitchCarColor& colour);
Object& AddStreaks(Object& parent);
Object& AddReviveGlow(Object& parent);

// These wait to be played.
ParticleSystem& AddNoteRing(Object& parent);
ParticleSystem& AddCrash(Object& parent);
ParticleSystem& AddCoins(Object& parent);
ParticleSystem& AddDoorFlash(Object& parent);

/// The clips "one" and "two", for the object that holds the car's meshes.
std::vector<AnimationClip> Stunts();

}  // namespace carEffects
}  // namespace fivelane
