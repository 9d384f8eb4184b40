#pragma once

#include "engine/scene/Object.h"

namespace fivelane {

/// Gives the player object the run's camera, with its backdrop holder and the virtual cameras of every view
/// and phase. Gives the camera's object.
Object& BuildRunCamera(Object& level, Object& player);

}  // namespace fivelane
