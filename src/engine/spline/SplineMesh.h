#pragma once

#include <span>

#include "engine/render/MeshBuilder.h"
#include "engine/spline/Spline.h"

namespace fivelane {

/// The part of a spline between two distances, cut into segments no longer than `step`.
struct SplineSpan {
    float from = 0;
    float to = 0;
    float step = 2;
};

/// Adds the sheet that `profile` leaves as it is drawn along `line`. A profile lies across the line, x to
/// the right and y up, and is seen from above when its points run from left to right. Each point keeps its
/// colour, glow and u; v becomes the distance along the line.
void ExtrudeAlong(MeshBuilder& mesh, const Spline& line, std::span<const MeshVertex> profile,
                  SplineSpan span);

}  // namespace fivelane
