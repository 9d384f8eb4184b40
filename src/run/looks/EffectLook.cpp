/*
 * Turns an object into one of the run's effects and then controls it as a whole. `BuildEffectLook`
 * picks a recipe by kind, which hangs particle layers, billboards, decals or a trail on the
 * object, and then adds the `EffectLook` component. That component keeps no list of parts: its
 * methods search the object's tree at the time of the call, so a call for a part that the effect
 * lacks does nothing. The child name "Head" is the one link by name, shared by `AddComet`,
 * `AddCrownTrail` and `SetSize`.
 */
#include "run/looks/EffectLook.h"

#include "engine/particles/TrailRenderer.h"
#include "run/looks/ItemShapes.h"
#include "run/looks/Stock.h"

namespace fivelane {
namespace {

using Facing = ParticleStyle::Facing;
using Source = ParticleStyle::Source;

// Takes the styles by value, so that it can mark them and then move them into the particle
// systems.
void AddOnActivation(Object& effect, std::vector<ParticleStyle> styles) {
    for (ParticleStyle& style : styles) {
        style.playOnEnable = true;
        AddParticles(effect, "Layer", std::move(style));
    }
}

// The flash is narrower than the spread of the sparks. A reach of 0.34 gives a flash 0.34 * 0.7 *
// 2 = 0.476 across and sparks that start at 1.02 to 2.38 units a second.
void AddBurst(Object& effect, float reach, Color color) {
    AddOnActivation(effect, {stock::Flash(reach * 0.7f, color),
                             stock::Sparks(14, reach, Mix(color, colors::White, 0.4f))});
}

// The flare starts 35 ahead and flies back towards the car: 36 to 48 units a second for 0.9 s is
// 32 to 43 units. Change speed and lifetime together, or it fades far ahead or shoots well past.
// At 70 a second for 0.35 s it has about 24 particles.
ParticleStyle SideFlare() {
    return {.duration = 0.35f,
            .rate = 70,
            .source = Source::Box,
            .extent = {0.1f, 0.05f, 0.1f},
            .direction = -axis::Forward,
            .spread = 1.5f,
            .lifetime = 0.9f,
            .speed = {36, 48},
            .size = {0.12f, 0.22f},
            .palette = {stock::Take, stock::Pink, colors::White},
            .facing = Facing::Velocity,
            .stretch = 0.06f};
}

// The lines fade in over the first 0.3 of their life, 0.09 s, so that they don't pop into view.
// About 46 * 0.3 = 14 are alive at a time.
ParticleStyle SpeedLines() {
    return {.looping = true,
            .rate = 46,
            .source = Source::Ring,
            .extent = {1.35f, 2.0f, 0},
            .lifetime = 0.3f,
            .speed = {12, 18},
            .size = {0.012f, 0.022f},
            .startColor = colors::White.WithAlpha(0.6f),
            .colorOverLife = {{0, colors::White.WithAlpha(0)}, {0.3f, colors::White}, {1, colors::White}},
            .facing = Facing::Velocity,
            .stretch = 0.08f};
}

// The shells go off in turn, 0.22 s apart, and loop as a round until stopped. The confetti is not
// set to loop.
void AddFireworks(Object& effect) {
    struct Shell {
        Vec3 place;
        Color color;
    };
    constexpr Shell Shells[] = {{{0, 1.9f, 0}, stock::Reward},
                                {{0.4f, 1.3f, -1.1f}, stock::Take},
                                {{-0.4f, 2.5f, 1.0f}, stock::Pink},
                                {{0.6f, 2.7f, -0.7f}, stock::Gain},
                                {{-0.6f, 1.4f, 1.2f}, stock::Violet}};
    constexpr float Interval = 0.22f;
    float delay = 0;
    for (const auto& [place, color] : Shells) {
        ParticleStyle stars = stock::Sparks(56, 1.1f, Mix(color, colors::White, 0.2f));
        stars.lifetime = {0.7f, 1.2f};
        stars.speed = {2.4f, 3.4f};
        stars.drag = 2.6f;
        stars.gravity = {0, -1.2f, 0};
        // This copies `stars`, so its settings have to be finished before this line.
        std::vector layers{stars, stock::Flash(1.2f, color)};
        for (ParticleStyle& layer : layers) {
            layer.looping = true;
            // A shell's loop lasts the whole round, 5 * 0.22 = 1.1 s, which keeps the shells in
            // turn when the round repeats. A further shell in the table lengthens it by itself.
            layer.duration = Interval * std::size(Shells);
            layer.delay = delay;
        }
        stock::AddEffect(effect, "Shell", layers, place);
        delay += Interval;
    }
    stock::AddEffect(effect, "Confetti",
                     {stock::Shards(80, 1.6f, {stock::Reward, stock::Pink, stock::Take})});
}

void AddComet(Object& effect, float headSize, float tailSeconds, Color color) {
    // `AddBillboard` names its object "Billboard"; the new name is what `Find("Head")` looks for
    // later.
    stock::AddBillboard(effect, stock::Surfaces().glint, headSize, color).GetObject().name = "Head";
    auto& tail = effect.Add<TrailRenderer>();
    tail.time = tailSeconds;
    tail.width = headSize / 3;
    tail.color = color;
    tail.widthAlong = {{0, 1}, {1, 0.2f}};
}

/// It sets off below the road's surface, so its head is drawn over everything.
void AddCrownTrail(Object& effect) {
    AddComet(effect, 0.6f, 0.04f, stock::Reward);
    // A reference to the renderer's own pointer, so that the assignment below gives this head
    // another material.
    MaterialPtr& head = effect.Find("Head")->Require<MeshRenderer>().material;
    // The glint material is shared through `Surfaces()`. Without this copy, the next line would
    // switch off the depth test for whatever else uses it.
    head = std::make_shared<Material>(*head);
    head->depthTest = false;
}

}  // namespace

void EffectLook::Play() {
    for (ParticleSystem* system : GetObject().GetAllInTree<ParticleSystem>()) system->Play();
}

void EffectLook::Stop() {
    for (ParticleSystem* system : GetObject().GetAllInTree<ParticleSystem>()) system->Stop();
}

// The particles, the meshes and the trail hold their colours apart, so each is set in its own way.
// Alpha is forced to 1, so the caller's transparency has no effect.
void EffectLook::SetTint(Color color) {
    color.a = 1;
    stock::Tint(GetObject(), color);
    for (MeshRenderer* mesh : GetObject().GetAllInTree<MeshRenderer>()) mesh->tint = color;
    if (auto* tail = GetObject().Get<TrailRenderer>()) tail->color = color;
}

// Sets the scale outright and leaves the tail's width alone. A size of 0.01 to 0.2 gives a scale
// of 0.07 to 1.4; the head is built at 0.6.
void EffectLook::SetSize(float size) {
    constexpr float GlowPerUnit = 7;
    if (Object* head = GetObject().Find("Head")) head->transform.SetLocalScale(size * GlowPerUnit);
}

// Adds to whatever the object already holds, so call it once for an object.
EffectLook& BuildEffectLook(Object& effect, EffectKind kind) {
    switch (kind) {
        case EffectKind::HitBurst: AddBurst(effect, 0.34f, stock::Take); break;
        case EffectKind::ShieldBurst:
            AddBurst(effect, 0.7f, stock::Harm);
            AddOnActivation(effect, {stock::Shards(22, 0.7f, {stock::Harm, colors::White})});
            break;
        case EffectKind::SideFlare: AddOnActivation(effect, {SideFlare()}); break;
        case EffectKind::RoadStreak:
            stock::AddDecal(effect, stock::Surfaces().halo, {2.6f, 12}, stock::Take, {0, 0.02f, 0});
            break;
        case EffectKind::CrownTrail: AddCrownTrail(effect); break;
        case EffectKind::SpeedLine: AddParticles(effect, "Lines", SpeedLines()); break;
        case EffectKind::Fireworks: AddFireworks(effect); break;
        case EffectKind::MoneyPickup: itemShapes::AddGem(effect, stock::Reward); break;
        case EffectKind::MoneyBurst: AddBurst(effect, 0.45f, stock::Reward); break;
    }
    return effect.Add<EffectLook>();
}

}  // namespace fivelane
