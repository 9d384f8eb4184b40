#pragma once

// Space is left-handed: x right, y up, z forward. Angles are in degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fivelane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;

/// Vectors and rotations do not initialise themselves: write `Vec3 v{};` and `Quat q = NoRotation;`.
inline constexpr Quat NoRotation{1, 0, 0, 0};

namespace axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace axis

/// The rotation that turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
/// Turns +z to `forward`, keeping +y as near to `up` as it can. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);

/// `vector` at unit length, or `fallback` when it has no length to speak of.
inline Vec3 DirectionOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : fallback;
}

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The nearest of 0..255 to `unit` x 255, clamped to 0..1 first, with halves rounded up. The same as rounding
/// with `std::lround`, which is a call into the maths library: a frame rounds tens of thousands of these.
constexpr std::uint8_t UnitByte(float unit) {
    // The sum is exact in double precision, so it never rounds up what lies just under a half.
    return unit > 0 ? static_cast<std::uint8_t>(static_cast<double>(std::min(unit, 1.0f) * 255) + 0.5) : 0;
}

/// Blends two numbers, vectors or colours. `t` is not clamped.
template <class T>
constexpr T Mix(T from, T to, float t) {
    return from + (to - from) * t;
}

/// As `Mix`, with `t` clamped to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return Mix(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}

/// Wraps `value` into [0, length).
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

/// The shortest signed turn from one angle to another.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

}  // namespace fivelane
