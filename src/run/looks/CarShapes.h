#pragma once

#include <string_view>

#include "run/looks/Coachwork.h"

namespace fivelane {

/// The shape of a car-table `Model`. A table from a server may name one that this build does not have;
/// it gets the first car's.
const CarShape& ShapeOfCar(std::string_view model);

}  // namespace fivelane
