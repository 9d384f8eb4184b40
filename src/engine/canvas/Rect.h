#pragma once

#include "engine/Math.h"

namespace fivelane {

/// A distance for each side of a rectangle.
struct Edges {
    constexpr Edges(float all = 0) : Edges(all, all) {}
    constexpr Edges(float sideways, float upAndDown) : Edges(sideways, upAndDown, sideways, upAndDown) {}
    constexpr Edges(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    constexpr Vec2 Total() const { return {left + right, top + bottom}; }

    float left, top, right, bottom;
};

/// Upright, with y up: `min` is the bottom left corner.
struct Rect {
    Vec2 min{}, max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// (0, 0) gives `min` and (1, 1) gives `max`.
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& other) const { return !Within(other).Empty(); }

    Rect Within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(float by) const { return {min - by, max + by}; }
    Rect Inset(Edges by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Points of a rectangle as fractions of it, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Middle{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace anchor

/// The values index a `Vec2`.
enum Axis { Horizontal = 0, Vertical = 1 };

}  // namespace fivelane
