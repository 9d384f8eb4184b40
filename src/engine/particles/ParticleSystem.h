#pragma once

#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/particles/ParticleStyle.h"
#include "engine/render/Renderer.h"

namespace fivelane {

/// `Play`, `Stop` and `Clear` also reach the systems under its object, so an effect can be made of several.
/// Disabling it stops and clears it.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleStyle style = {}) : style(std::move(style)) {}

    /// May be changed at any time; particles already out keep their start values.
    ParticleStyle style;
    /// Raised when it has stopped giving off and its last particle has died.
    Event<> stopped;

    /// Starts its duration afresh, keeping the particles that are out. A looping system that is already
    /// giving off just goes on.
    void Play();
    /// Gives off no more, and lets those that are out live on.
    void Stop();
    void Clear();
    /// Gives off that many now, from this system alone.
    void Emit(int count);

    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Submit(RenderQueue& queue) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float size, angle, spin;
        float age, lifetime;
    };

    void Begin();
    void GiveOff(float delta);
    void Move(float delta);
    Particle Spawn();
    float Draw(ParticleStyle::Range range) { return random.Range(range.min, range.max); }

    std::vector<Particle> particles;
    std::vector<MeshVertex> corners;
    RandomSource random;
    bool emitting = false;
    bool burstDue = false;
    float clock = 0;  // within the duration; negative during the delay
    float owed = 0;   // the fraction of a particle that `rate` has built up
};

/// Adds a child of `parent` that carries a particle system.
ParticleSystem& AddParticles(Object& parent, std::string name, ParticleStyle style, Vec3 position = {});

}  // namespace fivelane
