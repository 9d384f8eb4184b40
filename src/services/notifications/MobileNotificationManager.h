#pragma once

#include "core/framework/MonoSingleton.h"

namespace fivelane {

/// Keeps a noon and an evening reminder scheduled, renewing them each time the app is paused or resumed.
/// A reminder is worded in the player's language when it is made; one is never made with its keys.
class MobileNotificationManager : public MonoSingleton<MobileNotificationManager> {
private:
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void RenewAll();

    bool awaitingTexts = false;  ///< a pause came before the language table could be read
    bool renewedThisLaunch = false;
};

}  // namespace fivelane
