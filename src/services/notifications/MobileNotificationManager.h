#pragma once

#include "core/framework/MonoSingleton.h"

namespace fivelane {

/// Keeps a noon and an evening reminder scheduled, renewing them each time the app is paused or resumed.
class MobileNotificationManager : public MonoSingleton<MobileNotificationManager> {
private:
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
};

}  // namespace fivelane
