#pragma once

#include "engine/scene/Object.h"
#include "engine/spline/SplineMesh.h"

namespace fivelane {

/// What is painted on the road, besides its lanes and edges.
enum class RoadMarking { None, Ramp, Chequers, Victory };

/// Adds a length of road, with its kerbs and sides, under `parent`, which stands at the origin.
void AddRoad(Object& parent, const Spline& line, SplineSpan span, RoadMarking marking = RoadMarking::None);

/// Adds a bar of light across the road, where it breaks off for a jump or begins again.
void AddRoadEnd(Object& parent, const Pose& end);

}  // namespace fivelane
