#pragma once

// The outlines from which images are built. Edges are smoothed by a strip one pixel wide that fades out,
// which leaves the inside of a panel to the cheapest shader there is. For the engine.

#include <vector>

#include "engine/canvas/Rect.h"

namespace fivelane {

/// A rounded rectangle, or a sector of one.
struct Contour {
    Rect box;
    float topRadius = 0, bottomRadius = 0;
    /// The share of a full turn from twelve o'clock; negative is counter-clockwise.
    float sweep = 1;
    int stepsPerCorner = 1;

    bool IsSector() const { return std::abs(sweep) < 1; }
    /// The points of the outline `offset` further out, equally many at any offset. A whole outline ends
    /// where it began.
    std::vector<Vec2> Points(float offset) const;
};

}  // namespace fivelane
