/*
 * Turns a box with rounded corners, or a sector of it, into a list of outline points running
 * clockwise from the top, or the other way for a negative sweep. `Points` grows the box by the
 * offset, then either hands it to `Sector` or traces four corner arcs. The number of points does
 * not depend on the offset, so outlines at two offsets can be joined point by point.
 */
#include "engine/canvas/Contour.h"

namespace fivelane {
namespace {

// 0 turns point up and a quarter turn points right.
Vec2 ClockDirection(float turns) { return {std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi)}; }

std::vector<Vec2> Sector(const Rect& box, bool round, float sweep, int stepsPerCorner) {
    // Steps fall on every eighth of a turn, so that a square keeps its corners.
    const int stepsPerEighth = stepsPerCorner / 2 + 1;
    const float step = 1.0f / static_cast<float>(8 * stepsPerEighth);
    std::vector<Vec2> points;
    // Runs one step past the sweep, and `min` pulls the last point back onto it. A sweep of 0.3 in
    // steps of 0.125 gives 0, 0.125, 0.25 and 0.3.
    for (float turns = 0; turns < std::abs(sweep) + step; turns += step) {
        Vec2 direction = ClockDirection(std::copysign(std::min(turns, std::abs(sweep)), sweep));
        // Pushes the circle out to the square: an eighth of a turn, (0.71, 0.71), becomes the
        // corner (1, 1).
        if (!round) direction /= std::max(std::abs(direction.x), std::abs(direction.y));
        points.push_back(box.Center() + direction * box.Size() / 2.0f);
    }
    return points;
}

}  // namespace

std::vector<Vec2> Contour::Points(float offset) const {
    const float half = std::min(box.Size().x, box.Size().y) / 2;
    // Going in further than half the shorter side would turn the box inside out.
    offset = std::max(offset, -half);
    const Rect outer = box.Grown(offset);
    if (IsSector()) return Sector(outer, topRadius > 0, sweep, stepsPerCorner);

    const std::size_t perCorner = stepsPerCorner + 1;
    // Radii grow with the offset so that the arcs stay concentric. In a 200 by 100 box a radius of
    // 80 is cut to 50, and an offset of 1 makes it 51.
    const float top = std::max(std::min(topRadius, half) + offset, 0.0f);
    const float bottom = std::max(std::min(bottomRadius, half) + offset, 0.0f);
    // A corner without a radius keeps all its points, on one spot, so the count holds.
    std::vector<Vec2> points(4 * perCorner + 1);
    for (std::size_t i = 0; i < perCorner; ++i) {
        // `in` runs from (1, 0) to (0, 1), the distance from the corner in radii. Swapping its
        // parts for every other corner keeps the order clockwise. `stepsPerCorner` divides here,
        // so it must be at least 1.
        const Vec2 in = 1.0f - ClockDirection(static_cast<float>(i) / static_cast<float>(4 * stepsPerCorner));
        points[i] = outer.max - in * top;
        points[perCorner + i] = {outer.max.x - in.y * bottom, outer.min.y + in.x * bottom};
        points[2 * perCorner + i] = outer.min + in * bottom;
        points[3 * perCorner + i] = {outer.min.x + in.y * top, outer.max.y - in.x * top};
    }
    points.back() = points.front();
    return points;
}

}  // namespace fivelane
