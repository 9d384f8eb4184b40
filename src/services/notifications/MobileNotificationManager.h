#pragma once

#include "core/framework/MonoSingleton.h"

namespace fivelane {

/// Keeps a noon and an evening reminder scheduled, renewing them each time the app is paused or resumed.
/// One scheduled before the language table has loaded is worded again once it has.
class MobileNotificationManager : public MonoSingleton<MobileNotificationManager> {
private:
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;

    bool awaitingTexts = false;  ///< a pending reminder still carries its keys
};

}  // namespace fivelane
