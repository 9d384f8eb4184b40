/*
 * Asks for the app-open ad at two moments: start-up's single attempt, and the end of a trip to the
 * background. `pauseOnOther` links them to the rest of the app: code that is about to send the
 * player away sets it, the pause turns it into `resumeCanShow`, and the end of `OnPause` clears
 * it.
 */
#include "services/ads/OpenAdManager.h"

#include "core/framework/Seams.h"
#include "core/save/Stored.h"
#include "platform/Log.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticHelper.h"

namespace fivelane {
namespace {

constexpr Stored<int> HasFinishedRun{"open_ad_manager_first"};
constexpr char ShouldShowEvent[] = "open_ads_shouldshow";
/// After a trip to the background that the app caused, the next one must be longer than this.
constexpr std::chrono::seconds GraceAfterOwnTrip{10};

}  // namespace

bool OpenAdManager::IsFirstInGame() { return HasFinishedRun.Get() == 0; }

void OpenAdManager::SetIsFirstInGame(bool first) { HasFinishedRun.Set(first ? 0 : 1); }

void OpenAdManager::ShouldShowAPPOpen() {
    Log::Info("[OpenAdManager] ShouldShowAPPOpen");
    AnalyticHelper::FireEvent(ShouldShowEvent);
    ShowOpenAd();
}

void OpenAdManager::ShowOpenAd() {
    // The first-run test comes first, so that before a finished run the attempt isn't used up and
    // stays open.
    if (!IsFirstInGame() && std::exchange(canShowOpenAd, false)) ShowAdIfAvailable("cold");
}

void OpenAdManager::ShowAdIfAvailable(std::string_view kind) {
    pauseOnOther = true;
    adType = kind;
    if (!CanShowOpenAd()) return;
    AdsManager::Instance().AnnounceRequest("", AdSituation::AppOpen, AdKind::AppOpen);
    AnalyticHelper::FireEvent(ShouldShowEvent);
    AdsManager::Instance().ShowAdIfReady();
}

bool OpenAdManager::CanShowOpenAd() {
    // The offer of a revive would run out behind the ad.
    const WndName board = GameStatus::Instance().CurrentBoard();
    if (board != WndName::gameplay && board != WndName::gameRevive) return true;
    Log::Error("[OpenAdManager] No app-open ad over the {} board", NameOf(board));
    return false;
}

void OpenAdManager::OnPause(bool paused) {
    const UtcTime now = Time::Utc();
    if (paused) {
        lastDateTime = now;
        resumeCanShow = !pauseOnOther;
        // After a trip that the app caused, its return asks for nothing and the limit stays at 10
        // seconds. If the player then leaves for 8 seconds, there is still no ad; a trip of 12
        // seconds gets one.
        if (pauseOnOther) intervalTime = GraceAfterOwnTrip;
    } else if (now - lastDateTime > intervalTime && resumeCanShow && !IsFirstInGame()) {
        ShowAdIfAvailable("main");
        // Cleared only after an attempt, so the limit outlasts returns that were too short.
        intervalTime = {};
    }
    Log::Info("[OpenAdManager] Away {} s, resumeCanShow {}, pauseOnOther {}",
              std::chrono::duration<float>(now - lastDateTime).count(), resumeCanShow, pauseOnOther);
    pauseOnOther = false;
}

}  // namespace fivelane
