#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Material.h"

namespace fivelane {

/// What a particle system gives off, and how that moves and looks. Lengths are in its object's units and
/// times in seconds. Written with designated initialisers:
///
///     {.burst = 24, .speed = {2, 4}, .size = {0.05f, 0.1f}, .startColor = cyan, .gravity = {0, -6, 0}}
struct ParticleStyle {
    /// Each particle draws its own value from between the two.
    struct Range {
        constexpr Range(float value) : min(value), max(value) {}
        constexpr Range(float min, float max) : min(min), max(max) {}
        float min, max;
    };
    /// Where particles start, within `extent` of the origin, and which way they go.
    enum class Source {
        Sphere,  ///< inside it, going outward
        Box,     ///< inside it, going along `direction`, off by up to `spread`
        Ring,    ///< on an ellipse in the x-y plane, going along `direction` and `spread` degrees outward
    };
    enum class Facing {
        Camera,
        Velocity,  ///< a streak, longer by the distance it covers in `stretch` seconds
        Level,     ///< lying flat, like a ripple
        Tumbling,  ///< turning over and over, like confetti
    };

    bool playOnEnable = false;
    bool looping = false;
    float duration = 1;  ///< of giving off, and between the bursts of a looping system
    float delay = 0;
    int burst = 0;   ///< given off at once, at the start of each duration
    float rate = 0;  ///< given off each second

    Source source = Source::Sphere;
    Vec3 extent{};  ///< radii, or half the box
    Vec3 direction = axis::Forward;
    float spread = 0;  ///< degrees

    Range lifetime = 0.6f;
    Range speed = 1.0f;
    Range size = 0.1f;
    Range spin = 0.0f;  ///< degrees a second; particles that spin also start at any angle
    Color startColor;
    std::vector<Color> palette;  ///< unless empty, each particle multiplies one of these in
    /// Factors over a particle's life, from time 0 to 1.
    Curve<Color> colorOverLife{{0, colors::White}, {0.5f, colors::White}, {1, colors::White.WithAlpha(0)}};
    Curve<float> sizeOverLife{{0, 1}};

    Vec3 gravity{};  ///< in world directions
    float drag = 0;  ///< the rate at which speed dies away
    /// Particles stay where they were given off, and do not follow the object.
    bool worldSpace = false;
    bool realTime = false;  ///< runs on while game time is stopped

    Facing facing = Facing::Camera;
    float stretch = 0.05f;
    float aspect = 1;      ///< height over width
    MaterialPtr material;  ///< null for soft dots of added light
    int maxParticles = 400;
};

}  // namespace fivelane
