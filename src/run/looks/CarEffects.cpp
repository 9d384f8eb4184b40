/*
 * Puts together a car's trails, particle effects and stunt clips from the shared materials and
 * styles in stock. Parts that follow the car's colours register a callback with SwitchCarColor,
 * which writes the current colours into the live component. Flames, streaks and the revive glow
 * are created inactive and start when their holder is switched on.
 */
#include "run/looks/CarEffects.h"

#include "core/util/ItemConstData.h"
#include "engine/particles/TrailRenderer.h"
#include "run/looks/Stock.h"
#include "run/looks/SwitchCarColor.h"

namespace fivelane::carEffects {
namespace {

using Facing = ParticleStyle::Facing;
using Source = ParticleStyle::Source;

constexpr Vec3 Middle{0, 0.6f, 0};

/// Gives off that many a second from the moment it is enabled.
ParticleStyle Steady(float rate, ParticleStyle style) {
    style.playOnEnable = style.looping = true;
    style.rate = rate;
    return style;
}

// Shared by the start glow, which recolours the motes later, and the revive glow, which keeps the
// colour given here.
ParticleStyle RisingMotes(float rate, Color color) {
    return Steady(rate, {.source = Source::Box,
                         .extent = {1.6f, 0.1f, 2.6f},
                         .direction = axis::Up,
                         .lifetime = {0.6f, 1.2f},
                         .speed = {1, 2.6f},
                         .size = {0.15f, 0.4f},
                         .startColor = color,
                         .material = stock::Surfaces().glint});
}

/// Turns the car about its middle, not its wheels.
AnimationClip Stunt(std::string name, float seconds, Vec3 turn) {
    // The pose copies its parameters, since it is called after Stunt has returned. Easing runs
    // from no turn to the full one: halfway through the clip "one", at 0.325 seconds, the car has
    // rolled 180 degrees.
    return {.name = std::move(name), .seconds = seconds, .pose = [=](Object& car, float time) {
                const Quat rotation = Euler(turn * Eased(Ease::InOutSine, time / seconds));
                // Rotation alone would swing the car about its origin, so the position makes up
                // for it and keeps Middle in place. At a roll of 180 degrees Middle turns to (0,
                // -0.6, 0), the offset becomes (0, 1.2, 0), and their sum is Middle again.
                car.transform.SetLocalRotation(rotation).SetLocalPosition(Middle - rotation * Middle);
            }};
}

}  // namespace

Object& AddTrails(Object& parent, SwitchCarColor& colour) {
    Object& trails = parent.AddChild("Trails");
    // One trail on each side, mirrored about the car's centre line.
    for (const float x : {-0.55f, 0.55f}) {
        Object& source = trails.AddChild("Trail");
        source.transform.SetLocalPosition({x, 0.3f, -2.1f});
        auto& trail = source.Add<TrailRenderer>();
        trail.time = 0.11f;
        trail.width = 0.085f;
        trail.flat = true;
        trail.material = stock::Surfaces().light;
        // The gradient carries only the fade to transparent; the hue is set apart from it by the
        // callback below.
        trail.colorAlong = {{0, colors::White}, {1, colors::White.WithAlpha(0), Ease::OutQuad}};
        // The callback captures the component by reference, so a change of colour reaches the
        // trail in the scene and not a copy.
        colour.WhileColored(trail, [&trail](const CarColors& now) { trail.color = now.trail; });
    }
    return trails;
}

Object& AddFlames(Object& parent, Vec3 exhaust, SwitchCarColor& colour) {
    Object& flames = parent.AddChild("Flames", false);
    const ParticleStyle jet = Steady(70, {.source = Source::Box,
                                          .direction = -axis::Forward,
                                          .spread = 1.5f,
                                          .lifetime = {0.16f, 0.26f},
                                          .speed = {12, 17},
                                          .size = {0.45f, 0.6f},
                                          .sizeOverLife = {{0, 0.6f}, {0.3f, 1}, {1, 0.4f}},
                                          .facing = Facing::Velocity,
                                          .stretch = 0.16f});
    for (const float side : {-1.0f, 1.0f}) {
        // Multiplying by side mirrors x alone: an exhaust at (0.5, 0.4, -2) gives flames at x -0.5
        // and 0.5, with y and z unchanged.
        ParticleSystem& flame = AddParticles(flames, "N2o", jet, exhaust * Vec3(side, 1, 1));
        colour.WhileColored(flame, [&flame](const CarColors& now) {
            // Both ends of the gradient are transparent and the nitro colour peaks at half the
            // lifetime. leftColor and rightColor are read when the callback runs, so a change to
            // them shows only after the next call.
            flame.style.colorOverLife = {
                {0, ItemConstData::GetLeftColor(ItemConstData::leftColor).WithAlpha(0)},
                {0.5f, now.nitro},
                {1, ItemConstData::GetLeftColor(ItemConstData::rightColor).WithAlpha(0)}};
        });
        // The halo belongs to the flame's object, so it is shown and hidden together with the
        // flames.
        stock::AddBillboard(flame.GetObject(), stock::Surfaces().halo, 0.8f, colors::White, {0, 0, -0.3f});
    }
    return flames;
}

Object& AddStartGlow(Object& parent, SwitchCarColor& colour) {
    ParticleSystem& motes = AddParticles(parent, "EFF", RisingMotes(10, colors::White));
    // The white passed in above lasts only until this callback first runs.
    colour.WhileColored(motes, [&motes](const CarColors& now) { motes.style.startColor = now.trail; });
    return motes.GetObject();
}

Object& AddStreaks(Object& parent) {
    const ParticleStyle streaks = Steady(22, {.source = Source::Ring,
                                              .extent = {1.35f, 0.7f, 0},
                                              .direction = -axis::Forward,
                                              .lifetime = 0.22f,
                                              .speed = {24, 32},
                                              .size = 0.07f,
                                              .startColor = Color::Hex(0xFFC2EC, 0.7f),
                                              .facing = Facing::Velocity,
                                              .stretch = 0.07f});
    Object& holder = parent.AddChild("Streaks", false);
    // The streaks start at z 2 and fly backwards for 0.22 seconds at 24 to 32 units a second. They
    // cover 5.3 to 7 units, which takes them past the trail sources at z -2.1.
    AddParticles(holder, "Wind", streaks, {0, 0.9f, 2});
    return holder;
}

Object& AddReviveGlow(Object& parent) {
    Object& holder = parent.AddChild("Revive", false);
    ParticleStyle rings = Steady(3, stock::Shockwave(3, stock::Take, Facing::Level));
    // Turns the shockwave from a single burst into a stream: without this, the burst would come on
    // top of the three rings a second. With a speed of 2 and a lifetime of 0.8, each ring rises
    // 1.6 units, and two or three are visible at a time.
    rings.burst = 0;
    rings.lifetime = 0.8f;
    rings.source = Source::Box;
    rings.direction = axis::Up;
    rings.speed = 2;
    stock::AddEffect(holder, "Rings", {rings, RisingMotes(36, stock::Take)}, {0, 0.1f, 0});
    return holder;
}

ParticleSystem& AddNoteRing(Object& parent) {
    // The colour given here is replaced whenever CarLook::PlayNoteParticles tints the ring.
    return stock::AddEffect(parent, "NoteRing", {stock::Shockwave(2.9f, stock::Take, Facing::Level)},
                            {0, 0.4f, 1});
}

ParticleSystem& AddCrash(Object& parent) {
    // The styles are layered into one effect, so a single Play sets off flash, ring, sparks and
    // shards together.
    return stock::AddEffect(
        parent, "Crash",
        {stock::Flash(5, Color::Hex(0xFFB08A)), stock::Shockwave(6, stock::Harm, Facing::Level),
         stock::Sparks(44, 5, stock::Reward),
         stock::Shards(46, 4.5f, {stock::Harm, colors::White, stock::Pink, Color::Hex(0x4A4470)})},
        Middle);
}

ParticleSystem& AddCoins(Object& parent) {
    // Shards restyled as coins; whatever is not overwritten below still comes from the shard
    // style.
    ParticleStyle coins = stock::Shards(5, 2.6f, {stock::Reward});
    coins.size = {0.22f, 0.3f};
    coins.lifetime = {0.35f, 0.55f};
    coins.material = stock::Surfaces().disc;
    return stock::AddEffect(parent, "jinbi", {coins, stock::Sparks(8, 2, stock::Reward)}, {0, 1.2f, 0.8f});
}

ParticleSystem& AddDoorFlash(Object& parent) {
    // This shockwave faces the camera, unlike the level rings of the note and the crash, so it is
    // seen as a full circle.
    return stock::AddEffect(parent, "ChooseDoor",
                            {stock::Flash(4, colors::White), stock::Shockwave(4, stock::Pink, Facing::Camera),
                             stock::Sparks(30, 4, stock::Take)},
                            Middle);
}

std::vector<AnimationClip> Stunts() {
    // The angles are whole turns, so the last pose equals the first and the car does not snap when
    // a clip ends. The second clip turns about two axes at once.
    return {Stunt("one", 0.65f, {0, 0, 360}), Stunt("two", 1.05f, {0, 360, -360})};
}

}  // namespace fivelane::carEffects
