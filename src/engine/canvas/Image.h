#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace fivelane {

/// A sprite or, without one, a panel of colour; either may have smooth round corners, a border and a glow,
/// and be filled only in part.
class Image final : public Graphic {
public:
    /// The radius that makes a pill or a circle at any size.
    static constexpr float Round = 1e6f;

    /// How a sprite of another shape meets the rectangle: distorted, whole, or cropped to cover it.
    enum class Fit { Stretch, Contain, Cover };
    /// The way the filled part grows. The two radial ways start at twelve o'clock.
    enum class Fill { Rightward, Leftward, Upward, Downward, Clockwise, CounterClockwise };

    SpritePtr sprite;
    /// Shows nothing, in place of a panel, while it has no sprite.
    bool needsSprite = false;
    Fit fit = Fit::Stretch;
    bool desaturated = false;

    float radius = 0;
    /// Rounds the top corners only.
    bool squareBottom = false;
    /// Above 0, only a band this wide along the edge is drawn.
    float ringWidth = 0;
    /// Lies inside the edge. Like the glow, it keeps its own colour and alpha.
    Halo border;

    Fill fill = Fill::Rightward;
    /// 0 to 1.
    float fillAmount = 1;

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void Paint(Painter& painter, const Rect& bounds) const override;
};

}  // namespace fivelane
