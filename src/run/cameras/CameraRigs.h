#pragma once

#include "engine/scene/Object.h"

namespace fivelane {

/// Where the end-road camera rides, seen from the player object, until it is handed to its anchor.
inline constexpr Vec3 EndRigPlace{0, 3.6f, -7.5f};

/// Gives the player object the run's camera, with its backdrop holder and the virtual cameras of every view
/// and phase. Gives the camera's object.
Object& BuildRunCamera(Object& level, Object& player);

}  // namespace fivelane
