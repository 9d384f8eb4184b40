#pragma once

#include "platform/outside/Outside.h"

namespace fivelane {

/// This launch's outside services.
platform::Outside& OutsideServices();

/// Makes the ad, analytics, remote-configuration and reminder managers, which last the launch. The start-up
/// scene calls it before anything else; the managers' own `Initialize` and `InitStart` come later.
void CreateServices();

/// From now on every fault is also sent to the crash-report service.
void StartCrashReports();

}  // namespace fivelane
