#pragma once

#include "bake/chart/Chart.h"

namespace fivelane::bake {

/// How long the slowest player whom every chart must allow for takes to move one lane.
constexpr int MillisecondsPerLane = 80;

/// Throws unless that player can take every note, gem and trophy and touch no wall, each row has at most
/// one note and lies on the road, and the doors hand out no more cars and colours than a run has.
void RequireFair(const Chart& chart);

}  // namespace fivelane::bake
