#include "app/Game.h"

#include "engine/CurrentPlatform.h"

namespace fivelane {

void StartGame() {
    const platform::Device& device = CurrentPlatform().device;
    Log::Info("Fivelane {} on {}, {} MB, {}", device.appVersion, device.model, device.memoryMb,
              device.language);
}

}  // namespace fivelane
