#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/PerLaunch.h"

namespace fivelane {

/// Changes of the saved state that higher layers act on. Analytics listens to all but the camera view.
struct SaveEvents {
    /// A locked song or a mileage reward is about to be stored as unlocked.
    Event<> songUnlocked;
    /// A locked car is about to be stored as unlocked.
    Event<> carUnlocked;
    /// The day's ad revenue passed a threshold: the name of the event to report, and the revenue as text.
    Event<const std::string&, const std::string&> revenueThresholdReached;
    /// `DataManager::PlayerCameraIndex` was set, to this view.
    Event<int> cameraViewSet;

    static SaveEvents& Instance() { return PerLaunch<SaveEvents>(); }
};

}  // namespace fivelane
