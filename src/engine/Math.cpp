/*
 * Converts between rotations and angles in degrees, and builds a rotation from a direction.
 */
#include "engine/Math.h"

namespace fivelane {

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // Quaternion products act from right to left, so z turns first and y last.
    return glm::angleAxis(angles.y, axis::Up) * glm::angleAxis(angles.x, axis::Right) *
           glm::angleAxis(angles.z, axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    // The third column is where +z ends up. Since `level` is not negative, x stays within -90..90
    // before wrapping, so 100, 0, 0 comes back as 80, 180, 180: the same rotation in other angles.
    Vec3 angles{std::atan2(-m[2].y, level), 0, 0};
    if (level > 1e-4f) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, y and z turn about the same line: give it all to y.
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    const auto wrap = [](float radians) {
        const float degrees = glm::degrees(radians);
        // -90 becomes 270, but rounding noise such as -0.00001 becomes 0 and not nearly 360.
        return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    constexpr float Tiny = 1e-6f;
    if (glm::length(forward) < Tiny) return NoRotation;
    forward = glm::normalize(forward);
    Vec3 right = glm::cross(up, forward);
    if (glm::length(right) < Tiny) {
        // `up` runs along `forward` or is zero, so another axis stands in, chosen so that it
        // cannot be parallel to `forward`.
        right = glm::cross(std::abs(forward.z) < 0.9f ? axis::Forward : axis::Up, forward);
    }
    right = glm::normalize(right);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace fivelane
