#pragma once

// The things that stand on the road, each added under `parent` about its origin, in road units.

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace fivelane::itemShapes {

/// Gives the parts whose tint is the orb's colour.
std::vector<Ref<MeshRenderer>> AddOrb(Object& parent, float radius);
/// Tint the result.
MeshRenderer& AddCrate(Object& parent);
void AddGem(Object& parent, Color color);
void AddCoin(Object& parent, Vec3 position);
void AddCrown(Object& parent);

/// A red block with a cross on its face.
void AddWall(Object& parent, Vec3 size);
/// The same with arrows to both sides.
void AddMovingWall(Object& parent, Vec3 size);

/// Arrows on the road that point along it, turned by `yaw` degrees.
void AddChevrons(Object& parent, float width, Color color, float yaw = 0);
/// A neon frame round a tinted pane, standing on the height `foot`.
void AddGate(Object& parent, Vec2 size, float foot, Color color);
/// A line of light across the road.
void AddBand(Object& parent, Color color);
void AddFinishArch(Object& parent);

/// Bursts of confetti up the finish arch's posts, from the foot up, one list for each side.
struct ArchBursts {
    std::vector<Ref<ParticleSystem>> left, right;
};
ArchBursts AddArchBursts(Object& parent);

// Scenery. Tint the results.
MeshRenderer& AddMountain(Object& parent);
MeshRenderer& AddHoop(Object& parent);

/// How wide the things that span the road are.
inline constexpr float RoadSpan = 1.84f;

}  // namespace fivelane::itemShapes
