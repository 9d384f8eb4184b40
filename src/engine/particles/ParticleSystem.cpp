/*
 * Runs and draws a system of short-lived camera-facing, level, tumbling or velocity-aligned quads.
 * Each late frame moves and ages the particles that are out, then adds new ones, so a newborn is
 * first moved in the following frame. The steps share the particle list, the clock and the
 * emitting flag; between them these decide whether the system is still playing. Submitting leaves
 * the particles as they are and rebuilds the quads for the camera of the given queue.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/PerLaunch.h"
#include "engine/Time.h"
#include "engine/render/RenderQueue.h"

namespace fivelane {
namespace {

using Source = ParticleStyle::Source;
using Facing = ParticleStyle::Facing;

struct ParticleDefaults {
    MaterialPtr material = materials::Additive(colors::White, Material::Shape::SoftDot);
    std::uint64_t nextSeed = 1;
};

/// Evenly spread over the directions within `degrees` of +z.
Vec3 WithinCone(RandomSource& random, float degrees) {
    // Equal steps of z cut equal areas from a sphere, so a uniform z gives an even spread where a
    // uniform angle would crowd the pole. For 60 degrees z runs from 1 to 0.5; for 180 it covers
    // the whole sphere.
    const float z = Mix(1.0f, std::cos(glm::radians(degrees)), random.Value());
    const float turn = 2 * Pi * random.Value();
    return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

/// A starting point and a heading.
std::pair<Vec3, Vec3> Launch(const ParticleStyle& style, RandomSource& random) {
    if (style.source == Source::Sphere) {
        const Vec3 outward = WithinCone(random, 180);
        // Volume grows with the cube of the radius, so the cube root keeps the centre from
        // crowding: a draw of 0.5 lands at 0.79 of the extent.
        return {outward * style.extent * std::cbrt(random.Value()), outward};
    }
    if (style.source == Source::Ring) {
        // The ring lies in the local xy plane. A spread of 0 sends particles along the style's
        // direction, and 90 sends them straight outward.
        const float turn = 2 * Pi * random.Value(), lean = glm::radians(style.spread);
        const Vec3 outward(std::cos(turn), std::sin(turn), 0);
        return {outward * style.extent, style.direction * std::cos(lean) + outward * std::sin(lean)};
    }
    const Vec3 within{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    return {within * style.extent, LookRotation(style.direction) * WithinCone(random, style.spread)};
}

/// A particle's width and height as vectors, for a size of 1.
std::pair<Vec3, Vec3> Axes(Facing facing, Quat camera, float degrees) {
    Quat turn = glm::angleAxis(glm::radians(degrees), axis::Forward);
    // Unequal rates keep the three axes out of step: an angle of 100 turns them by 170, 60 and 100
    // degrees.
    if (facing == Facing::Tumbling) turn = Euler({degrees * 1.7f, degrees * 0.6f, degrees});
    turn = (facing == Facing::Level ? Euler({90, 0, 0}) : camera) * turn;
    return {turn * axis::Right, turn * axis::Up};
}

// Measures the x axis alone, so a scale of (2, 1, 1) counts as 2.
float ScaleOf(const Transform& transform) { return glm::length(transform.Matrix()[0]); }

}  // namespace

// Counting up gives each system its own seed, so that two with the same style do not move alike.
void ParticleSystem::OnCreate() { random = RandomSource(PerLaunch<ParticleDefaults>().nextSeed++); }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (style.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    emitting = false;
    particles.clear();
}

void ParticleSystem::Begin() {
    if (emitting && style.looping) return;
    emitting = burstDue = true;
    // Starts below zero and counts up: a delay of 0.5 begins at -0.5, and nothing is given off
    // until the clock reaches 0.
    clock = -style.delay;
    owed = 0;
}

void ParticleSystem::Play() {
    for (auto* system : GetObject().GetAllInTree<ParticleSystem>(Object::Search::ActiveOnly)) system->Begin();
}

void ParticleSystem::Stop() {
    for (auto* system : GetObject().GetAllInTree<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (auto* system : GetObject().GetAllInTree<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    // What does not fit under the maximum is dropped, not saved for later.
    for (; count > 0 && ParticleCount() < style.maxParticles; --count) particles.push_back(Spawn());
}

ParticleSystem::Particle ParticleSystem::Spawn() {
    const auto [start, heading] = Launch(style, random);
    // Braced values are evaluated left to right, which keeps the random draws in a fixed order.
    // The least lifetime keeps Submit from dividing by zero.
    Particle particle{
        start, heading * Draw(style.speed),          style.startColor, Draw(style.size), 0, Draw(style.spin),
        0,     std::max(Draw(style.lifetime), 1e-3f)};
    if (particle.spin != 0) particle.angle = 360 * random.Value();
    if (!style.palette.empty()) {
        particle.color =
            particle.color * style.palette[random.Range(0, static_cast<int>(style.palette.size()))];
    }
    // World-space particles take on the object's transform once, at birth, and then no longer
    // follow it. Local ones get it in Submit instead.
    if (style.worldSpace) {
        particle.position = GetTransform().ToWorld(particle.position);
        particle.velocity = glm::mat3(GetTransform().Matrix()) * particle.velocity;
        particle.size *= ScaleOf(GetTransform());
    }
    return particle;
}

void ParticleSystem::OnLateFrame() {
    if (!IsPlaying()) return;
    const float delta = style.realTime ? std::min(Time::RealDelta(), Time::LongestFrame) : Time::Delta();
    Move(delta);
    if (emitting) GiveOff(delta);
    // An idle system has returned above, so this is reached only in the frame in which the play
    // ends.
    if (!IsPlaying()) stopped.Raise();
}

void ParticleSystem::Move(float delta) {
    // Local particles are turned with the object when drawn, so gravity is turned the opposite way
    // first and still pulls along its world direction.
    const Vec3 pull =
        style.worldSpace ? style.gravity : glm::conjugate(GetTransform().Rotation()) * style.gravity;
    // Exponential decay makes drag independent of the frame rate: two half steps keep as much
    // speed as one whole step.
    const float kept = std::exp(-style.drag * delta);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept + pull * delta;
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::GiveOff(float delta) {
    clock += delta;
    if (clock < 0) return;
    if (std::exchange(burstDue, false)) Emit(style.burst);
    // At a rate of 50 and a delta of 0.03, 1.5 are owed: one comes out and 0.5 carries over. The
    // whole part is taken off even when the system is full, so no backlog rushes out later.
    owed += style.rate * delta;
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);
    if (clock < style.duration) return;
    // A new round starts at 0 rather than at the negative delay, so the delay is not repeated,
    // while the burst is.
    clock = 0;
    emitting = burstDue = style.looping;
}

void ParticleSystem::Submit(RenderQueue& queue) {
    if (particles.empty()) return;
    const CameraView& view = queue.View();
    const Mat4 toWorld = style.worldSpace ? Mat4(1) : GetTransform().Matrix();
    const float scale = style.worldSpace ? 1 : ScaleOf(GetTransform());
    corners.clear();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float half = particle.size * style.sizeOverLife.At(life) * scale / 2;
        const Vec3 center(toWorld * Vec4(particle.position, 1));
        auto [across, up] = Axes(style.facing, view.Rotation(), particle.angle);
        float halfHeight = half * style.aspect;
        if (style.facing == Facing::Velocity) {
            const Vec3 velocity = glm::mat3(toWorld) * particle.velocity;
            // The quad's height follows the motion and its width is square to both motion and line
            // of sight, which shows the camera its broad side. The facing axes stand in where a
            // direction vanishes.
            up = DirectionOr(velocity, up);
            across = DirectionOr(glm::cross(up, center - view.Position()), across);
            // Half goes to each end: a speed of 10 with a stretch of 0.1 lengthens the quad by 1
            // in all.
            halfHeight += glm::length(velocity) * style.stretch / 2;
        }
        // The sum of the half sides is never less than the half diagonal, so no visible corner is
        // culled.
        if (!view.Sees({center, half + halfHeight})) continue;

        const Color color = particle.color * style.colorOverLife.At(life);
        for (const Vec2 uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
            corners.push_back(
                {center + across * (half * (2 * uv.x - 1)) + up * (halfHeight * (1 - 2 * uv.y)), color, uv});
        }
    }
    queue.AddQuads(corners, style.material ? style.material : PerLaunch<ParticleDefaults>().material,
                   GetTransform().Position());
}

ParticleSystem& AddParticles(Object& parent, std::string name, ParticleStyle style, Vec3 position) {
    Object& child = parent.AddChild(std::move(name));
    child.transform.SetLocalPosition(position);
    return child.Add<ParticleSystem>(std::move(style));
}

}  // namespace fivelane
