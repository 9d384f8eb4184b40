#pragma once

// What is on the screen now, as drawing, the pointer and the driver all see it. For the engine.

#include <vector>

#include "engine/canvas/CanvasRect.h"

namespace fivelane {

class Canvas;

/// Maps one plane onto another.
struct Affine {
    glm::mat2 axes{1};
    Vec2 origin{0};

    Vec2 operator()(Vec2 point) const { return axes * point + origin; }
    /// The upright box round the mapped corners.
    Rect operator()(const Rect& rect) const;
    /// The map that applies `inner` first.
    Affine operator*(const Affine& inner) const { return {axes * inner.axes, (*this)(inner.origin)}; }
    /// How much longer lengths come out, on average.
    float Scale() const { return std::sqrt(std::abs(glm::determinant(axes))); }
};

/// An active rectangle with all that it inherits from its ancestors.
struct Placed {
    CanvasRect* rect = nullptr;
    Rect bounds;      ///< in its own space
    Affine toScreen;  ///< from its own space to pixels
    Affine zoom;      ///< from there to where it is drawn
    Rect clip;        ///< in pixels
    float alpha = 1;
    bool interactable = true, touchable = true;

    /// The part of the screen that it covers and no mask hides.
    Rect Shown() const { return toScreen(bounds).Within(clip); }
    bool Covers(Vec2 pixel) const;
};

/// Those of every canvas, laid out, back to front. Fully faded groups are left out. Good until objects are
/// destroyed.
std::vector<Placed> PlacedRects();
/// The same for one canvas; nothing when it is not on the display.
std::vector<Placed> PlacedRects(const Canvas& canvas);

}  // namespace fivelane
