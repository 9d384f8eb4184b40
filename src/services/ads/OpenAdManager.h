#pragma once

#include <string_view>

#include "core/framework/MonoSingleton.h"
#include "engine/Time.h"

namespace fivelane {

/// Decides when the app-open ad is asked for: once at a cold start and on a return from the background, but
/// never over a run, before the player has finished one, or after a trip that the app itself caused.
class OpenAdManager : public MonoSingleton<OpenAdManager> {
public:
    /// This launch's cold-start attempt is still open.
    bool canShowOpenAd = true;
    /// Set it before an ad or a system prompt sends the app to the background.
    bool pauseOnOther = false;
    bool isShowingAd = false;
    /// "cold" or "main": the kind of the latest attempt.
    std::string_view adType = "cold";

    /// True until a run has been finished on this install.
    static bool IsFirstInGame();
    static void SetIsFirstInGame(bool first);

    /// Start-up's call: makes the cold-start attempt if it is still open.
    void ShouldShowAPPOpen();
    /// The next return from the background asks for no ad unless it was away for longer than this.
    void SetAppOpenCooling(std::chrono::seconds time) { intervalTime = time; }

private:
    void Init() override { lastDateTime = Time::Utc(); }
    void OnPause(bool paused) override;

    void ShowOpenAd();
    void ShowAdIfAvailable(std::string_view kind);
    static bool CanShowOpenAd();

    UtcTime lastDateTime;
    bool resumeCanShow = false;
    std::chrono::seconds intervalTime{0};  // a return must have been away for longer than this
};

}  // namespace fivelane
