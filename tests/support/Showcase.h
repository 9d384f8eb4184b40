#pragma once

#include "engine/scene/Object.h"

namespace fivelane {

/// A scene that uses every part of the engine that draws: a glowing road along a spline, a glossy follower
/// with a trail, particles and a label, and a canvas with a scrolling list of buttons in five scripts.
/// The follower, named "Follower", drives for a minute.
void BuildShowcase(Object& root);

}  // namespace fivelane
