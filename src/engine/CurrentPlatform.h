#pragma once

#include "platform/Platform.h"

namespace fivelane {

/// The device of the launch that is running. Main thread only.
platform::Platform& CurrentPlatform();

}  // namespace fivelane
