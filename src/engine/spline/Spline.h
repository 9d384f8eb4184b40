#pragma once

#include <span>
#include <vector>

#include "engine/Math.h"

namespace fivelane {

/// A place and an orientation: +z is ahead, +x to the right, +y up.
struct Pose {
    Vec3 position{};
    Quat rotation = NoRotation;

    /// The point that lies at `offset` as seen from this pose.
    Vec3 Point(Vec3 offset) const { return position + rotation * offset; }
};

/// The shortest rotation that turns the direction `from` into `to`; none when either has no length.
Quat FromToRotation(Vec3 from, Vec3 to);

/// A smooth open curve through a list of points, which may be unevenly spaced. It is a value, and never
/// changes once made. Places on it are given as distances from its start, and clamped to its ends.
class Spline {
public:
    Spline() = default;
    /// A point that coincides with the one before it is dropped.
    explicit Spline(std::span<const Vec3> points);

    const std::vector<Vec3>& Points() const { return points; }
    float Length() const { return distances.empty() ? 0 : distances.back(); }

    /// The place `distance` from the start, facing along the curve, without roll.
    Pose At(float distance) const;
    /// How far through the list of points that place is, 0..1.
    double PercentAt(float distance) const;

    /// The first `distance` units of this curve.
    Spline CutAt(float distance) const;
    /// This curve with its origin and axes moved to `origin`.
    Spline Placed(const Pose& origin) const;

private:
    /// Segment index plus the fraction of that segment.
    double ParameterAt(float distance) const;

    std::vector<Vec3> points;
    std::vector<Vec3> headings;    ///< unit direction at each point
    std::vector<float> distances;  ///< from the start, at even parameter steps
};

}  // namespace fivelane
