#pragma once

#include "core/framework/MonoSingleton.h"
#include "core/framework/NamedEnum.h"

namespace fivelane {

FIVELANE_NAMED_ENUM(ServiceStatus, INIT, READY, FAILED)

/// Brings up the service behind the app analytics and the remote configuration.
class CloudServices : public MonoSingleton<CloudServices> {
public:
    /// Checks the service's dependencies, repairing them if need be, and then starts it. Returns at once.
    void InitStart();

    ServiceStatus serviceStatus = ServiceStatus::INIT;

private:
    Routine Connect();
    void StartServices();
};

}  // namespace fivelane
