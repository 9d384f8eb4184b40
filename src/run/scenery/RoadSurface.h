#pragma once

#include "engine/spline/SplineMesh.h"

namespace fivelane {

/// What is painted on the road, besides its lanes and edges.
enum class RoadMarking { None, Ramp, Chequers, Victory };

/// Adds a length of road, with its kerbs and sides, for the paintbox's `Coat::Road`.
void AddRoad(MeshBuilder& mesh, const Spline& line, SplineSpan span, RoadMarking marking = RoadMarking::None);

}  // namespace fivelane
