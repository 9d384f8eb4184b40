/*
 * Builds a smooth curve from one cubic between each pair of neighbouring points and answers
 * questions by distance. The constructor drops repeated points, gives each remaining one a unit
 * heading, and measures every segment in short straight steps to fill a table of running lengths.
 * ParameterAt searches that table to turn a distance into a segment and a fraction, and At,
 * PercentAt and CutAt rest on it. With fewer than two points the table stays empty, so those
 * methods return before searching it.
 */
#include "engine/spline/Spline.h"

namespace fivelane {
namespace {

constexpr int StepsPerSegment = 8;
constexpr float SamePointDistance = 1e-3f;

/// A cubic between two points, measured from the first so that it stays exact far from the origin.
struct Segment {
    Vec3 chord, leave, arrive;

    Segment(Vec3 from, Vec3 to, Vec3 fromHeading, Vec3 toHeading)
        : chord(to - from), leave(fromHeading * glm::length(chord)), arrive(toHeading * glm::length(chord)) {}

    // Hermite form: zero at t = 0 and the whole chord at t = 1, with `leave` and `arrive` as the
    // derivatives there. At 0.5 it is half the chord plus an eighth of leave minus arrive.
    Vec3 Offset(float t) const {
        const float rest = 1 - t;
        return chord * (t * t * (3 - 2 * t)) + leave * (t * rest * rest) - arrive * (t * t * rest);
    }
    Vec3 Direction(float t) const {
        const float rest = 1 - t;
        return chord * (6 * t * rest) + leave * (rest * (1 - 3 * t)) + arrive * (t * (3 * t - 2));
    }
};

/// The shorter neighbour has the greater say, which keeps the curve from swinging wide beside it.
Vec3 HeadingBetween(Vec3 in, Vec3 out) {
    // Each direction is weighted by the other's length: with lengths 1 and 3, the short side
    // counts three times as much.
    const Vec3 blend = glm::normalize(in) * glm::length(out) + glm::normalize(out) * glm::length(in);
    // When the path doubles back the two directions can cancel out, and a blend of no length
    // cannot be normalized.
    return glm::normalize(glm::length(blend) > SamePointDistance ? blend : out);
}

}  // namespace

Quat FromToRotation(Vec3 from, Vec3 to) {
    if (glm::length(from) == 0 || glm::length(to) == 0) return NoRotation;
    from = glm::normalize(from);
    to = glm::normalize(to);
    // A half turn has no shortest axis; turning about the vertical keeps things upright.
    if (glm::dot(from, to) < -0.99999f) return LookRotation(to) * glm::inverse(LookRotation(from));
    // The unnormalized quaternion already has the half angle: for a right angle w is 1 and the
    // cross product has length 1, which is 45 degrees, so the rotation turns by 90.
    return glm::normalize(Quat(1 + glm::dot(from, to), glm::cross(from, to)));
}

Spline::Spline(std::span<const Vec3> through) {
    // Compares with the last point kept, so neighbours are always apart and the normalizing below
    // never meets a zero length.
    for (const Vec3& point : through)
        if (points.empty() || glm::distance(point, points.back()) > SamePointDistance)
            points.push_back(point);
    if (points.size() < 2) return;

    const std::size_t last = points.size() - 1;
    headings.push_back(glm::normalize(points[1] - points[0]));
    for (std::size_t i = 1; i < last; ++i)
        headings.push_back(HeadingBetween(points[i] - points[i - 1], points[i + 1] - points[i]));
    headings.push_back(glm::normalize(points[last] - points[last - 1]));

    double travelled = 0;
    distances.push_back(0);
    for (std::size_t i = 0; i < last; ++i) {
        const Segment segment(points[i], points[i + 1], headings[i], headings[i + 1]);
        Vec3 previous{};
        for (int step = 1; step <= StepsPerSegment; ++step) {
            const Vec3 next = segment.Offset(static_cast<float>(step) / StepsPerSegment);
            travelled += glm::distance(previous, next);
            distances.push_back(static_cast<float>(travelled));
            previous = next;
        }
    }
}

double Spline::ParameterAt(float distance) const {
    // Leaving the first and last entries out of the search keeps after[-1] and after[0] valid for
    // any distance. On a straight line from 0 to 8 the table is 0, 1, 2 and so on; distance 2.5
    // finds entry 3, so step is 2 and the result 2.5 / 8 = 0.3125.
    const auto after = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance);
    const auto step = static_cast<double>(after - distances.begin() - 1);
    return (step + InverseLerp(after[-1], after[0], distance)) / StepsPerSegment;
}

Pose Spline::At(float distance) const {
    if (points.size() < 2) return {points.empty() ? Vec3{} : points.front()};
    const double parameter = ParameterAt(distance);
    // At the very end the parameter equals the number of segments; the min keeps the last segment,
    // with t = 1.
    const std::size_t i = std::min(static_cast<std::size_t>(parameter), points.size() - 2);
    const auto t = static_cast<float>(parameter - static_cast<double>(i));
    const Segment segment(points[i], points[i + 1], headings[i], headings[i + 1]);
    return {points[i] + segment.Offset(t), LookRotation(segment.Direction(t))};
}

double Spline::PercentAt(float distance) const {
    return points.size() < 2 ? 0 : ParameterAt(distance) / static_cast<double>(points.size() - 1);
}

Spline Spline::CutAt(float distance) const {
    if (points.size() < 2) return *this;
    const auto whole = static_cast<std::ptrdiff_t>(ParameterAt(distance));
    std::vector<Vec3> kept(points.begin(), points.begin() + whole + 1);
    // If the cut falls on a point already kept, the constructor drops this duplicate.
    kept.push_back(At(distance).position);
    return Spline(kept);
}

Spline Spline::Placed(const Pose& origin) const {
    // The table of distances is copied unchanged, since turning and moving a curve does not alter
    // its length.
    Spline moved = *this;
    for (Vec3& point : moved.points) point = origin.Point(point);
    for (Vec3& heading : moved.headings) heading = origin.rotation * heading;
    return moved;
}

}  // namespace fivelane
