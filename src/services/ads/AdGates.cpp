/*
 * Decides whether a request for an ad goes on to the ad manager. A rewarded request stops at a
 * daily limit, `ShowIntersAd` only leaves a note for the revive flow, and
 * `RealNowShowShowIntersAd` asks for an interstitial outright.
 */
#include "services/ads/AdGates.h"

#include "core/framework/Seams.h"
#include "core/save/DataManager.h"
#include "engine/CurrentPlatform.h"
#include "services/ads/AdsManager.h"
#include "services/ads/OpenAdManager.h"
#include "services/analytics/AnalyticHelper.h"

namespace fivelane::GlobalFunc {

void ShowRewardAd(AdType type, IAdRewarded& requester, bool wait) {
    constexpr int DailyLimit = 30;
    // At a count of 29 one more ad goes through; at 30 the toast comes instead. `AdMediation`
    // raises the count when an interstitial is displayed for a rewarded request.
    if (!CurrentPlatform().device.IsIos() && DataManager::ADVSuccessNum.Get() >= DailyLimit) {
        Log::Info("DataManager.ADVSuccessNum  is over {}", DailyLimit);
        Notices::Instance().Toast("Ad_limit", 2, false);
        return;
    }
    Log::Info("AdManager ShowRewardAd {}", NameOf(type));
    OpenAdManager::Instance().pauseOnOther = true;
    AdsManager::Instance().ShowRewardAds(type, &requester, wait);
}

void ShowIntersAd(AdType type) {
    if (type == AdType::dailySwitchTabOrBottom) {
        Log::Info("1.5.8 Cancel tabOrBottom InstersAd");
        return;
    }
    // Any other type clears the note, except the tab switch above, which returns early and leaves
    // it as it was.
    AdsManager::Instance().isReviveAdi = type == AdType::FreeRevive;
}

void RealNowShowShowIntersAd(AdType type) {
    AnalyticHelper::FireEvent(Event_Type::adi_shouldshow,
                              {{"ad_position", NameOf(GameStatus::Instance().CurrentBoard())}});
    Log::Info("AdManager ShowIntersAd {}", NameOf(type));
    OpenAdManager::Instance().pauseOnOther = true;
    AdsManager::Instance().ShowInterstitialVideo(type);
}

bool JudgeRevivePopAdi() {
    const DatedCount shown = DataManager::RevivePopAdiAndTimes.Get();
    // A count of 3 dated yesterday gives true; the same count dated today gives false.
    return shown.count <= 0 || !shown.IsToday();
}

}  // namespace fivelane::GlobalFunc
