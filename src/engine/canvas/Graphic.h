#pragma once

#include "engine/Color.h"
#include "engine/canvas/CanvasRect.h"

namespace fivelane {

class Painter;

/// A band of colour round a shape or letters. `width` is in canvas units; 0 means none.
struct Halo {
    float width = 0;
    Color color = colors::White;
};

/// Multiplies a colour, from one side of a rectangle to the other.
struct Gradient {
    Color from, to;
    /// (1, 0) runs left to right, (0, -1) top to bottom.
    Vec2 direction{1, 0};

    Color At(Vec2 point, const Rect& bounds) const {
        const Vec2 fromCentre = (point - bounds.Center()) / glm::max(bounds.Size(), 1.0f);
        return Lerp(from, to,
                    0.5f + glm::dot(fromCentre, direction) / (std::abs(direction.x) + std::abs(direction.y)));
    }
};

/// Something drawn in its object's `CanvasRect`, over earlier siblings and under its children.
/// Disabling the component hides it alone.
class Graphic : public Component {
public:
    Color color = colors::White;
    std::optional<Gradient> gradient;
    /// A soft light round it.
    Halo glow;

    virtual void Paint(Painter& painter, const Rect& bounds) const = 0;

protected:
    void OnCreate() override { CanvasRect::Of(GetObject()); }
    Color ColorAt(Vec2 point, const Rect& bounds) const {
        return gradient ? color * gradient->At(point, bounds) : color;
    }
};

}  // namespace fivelane
