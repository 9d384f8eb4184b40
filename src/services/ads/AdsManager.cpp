/*
 * Stands between the game and the ad network: requests go down through `adn`, and news of closed,
 * expired or failed ads comes back through the event methods, which load the next one. `Init`
 * creates the network, then `OnStart` starts it and the first loads, which wait for its
 * `initialized` flag. Rewarded requests don't touch the network and are answered on the spot.
 * Interstitials are spaced by two clocks, `adsTime` for the short pause around the after-run ad
 * and `mLastIntersEndTime` for callers of `GetShowIntersPastTime`.
 */
#include "services/ads/AdsManager.h"

#include "core/save/DataManager.h"
#include "engine/scene/Object.h"
#include "engine/sound/Playback.h"
#include "platform/Log.h"
#include "services/ads/AdMediation.h"
#include "services/analytics/AnalyticDataHelper.h"

namespace fivelane {
namespace {

constexpr Stored<int> InterstitialsShown{"game_play_inter_counter"};
constexpr float FirstLoadDelay = 1;
constexpr float QuietSeconds = 2;

}  // namespace

void AdsManager::Init() {
    adn = GetObject().Add<AdMediation>();
    // So that the first interstitial is never held back by the spacing between them.
    mLastIntersEndTime = Time::Utc() - std::chrono::days(1);
}

void AdsManager::OnStart() {
    adn->init();
    StartRoutine(PrepareVideo(FirstLoadDelay, true));
}

void AdsManager::OnFocus(bool focused) {
    Log::Info("[AdManager] Focus {}", focused);
    gameIsFocus = focused;
}

void AdsManager::OnPause(bool paused) {
    Log::Info("[AdManager] Pause {}", paused);
    // A return to the app starts the quiet time just as a closed ad does.
    if (!paused) adsTime = Time::Now();
}

Routine AdsManager::PrepareVideo(float delay, bool isFirstLoad) {
    co_await Until([this] { return adn->initialized; });
    // `isNoAds` holds back interstitials only; the rewarded placements below are still loaded at
    // the first call.
    if (!isNoAds) {
        if (delay > 0) co_await Seconds(delay);
        adn->cacheInterstitialVideo();
    }
    if (!isFirstLoad) co_return;
    Log::Info("启动加载广告");
    // `avVideoWithRevive` selects the placement that both rewarded calls act on, so each pass
    // checks and loads one of the two. It must end up false, or later calls would go to the
    // revive's placement.
    for (const bool forRevive : {false, true}) {
        adn->avVideoWithRevive = forRevive;
        if (!adn->isAdVideoAvailable()) adn->cacheAdVideo();
    }
    adn->avVideoWithRevive = false;
}

void AdsManager::AnnounceRequest(std::string_view page, int situation, int kind) {
    adAnalticData = {std::string(page), situation, kind};
    AnalyticDataHelper::Track(Event_DataType::ads_request, adAnalticData.GetPostData());
}

void AdsManager::ShowRewardAds(AdType /*type*/, IAdRewarded* requester, bool wait) {
    Log::Info("ShowRewardAds  wait:{}", wait);
    // The answer arrives inside this call, so the requester must be ready for it before it asks.
    if (requester) requester->OnAdRewarded(true);
}

void AdsManager::LoadRewardedAd() { adn->cacheAdVideo(); }

void AdsManager::ShowInterstitialVideo(AdType type) {
    if (!gameIsFocus) return;
    interstitialType = type;
    if (!adn->isInterstitialVideoAvailable()) {
        // With no delay and not as a first load, the routine loads an interstitial and nothing
        // else, and under `isNoAds` not even that.
        StartRoutine(PrepareVideo(0, false));
        AnalyticDataHelper::Track(Event_DataType::ads_request_fail,
                                  adAnalticData.GetPostData("No Ads To Show"));
        return;
    }
    adn->showInterstitialVideo();
    if (type == AdType::dailySwitchTabOrBottom) DataManager::DailyAdShowedTime.Set(Time::Calendar());
    InterstitialsShown.Add(1);
}

void AdsManager::RequestInterstitialVideo() {
    // Exactly two seconds is still too soon: with `adsTime` at 100, a request at 102 is dropped
    // and one at 102.5 goes on.
    if (isNoAds || Time::Now() - adsTime <= QuietSeconds) return;
    // Stamped before the attempt, so a request that finds no ad loaded starts the quiet time too.
    adsTime = Time::Now();
    ShowInterstitialVideo(AdType::InterGameover);
}

void AdsManager::LoadInterstitial() { adn->cacheInterstitialVideo(); }

float AdsManager::GetShowIntersPastTime() const {
    return std::chrono::duration<float>(Time::Utc() - mLastIntersEndTime).count();
}

int AdsManager::PlayInterCounter() { return InterstitialsShown.Get(); }

void AdsManager::HideBanner() {
    if (BannerAllowed()) adn->hideBanner();
}

void AdsManager::LoadBanner() {
    if (BannerAllowed()) adn->loadBanner();
}

AdNetwork::BANNER_STATUS AdsManager::GetBannerStatus() const {
    // A banner that isn't allowed reads as failed, whatever the network's own state.
    return BannerAllowed() ? adn->bannerStatus : AdNetwork::BANNER_STATUS::FAILED;
}

void AdsManager::ChangeAdn() {
    adn->init();
    adn->bannerStatus = AdNetwork::BANNER_STATUS::LOADING;
    After(1, [this] { adn->loadBanner(); });
}

void AdsManager::ToggleGameActivities(bool isActive) {
    Log::Info("[AdManager] ToggleGameActivities {}", isActive);
    SoundStage::Instance().SetCovered(!isActive);
    Time::SetScale(isActive ? 1 : 0);
}

void AdsManager::InterstitialAdClosedEvent() {
    Log::Info("[AdManager] InterstitialAdClosedEvent");
    adsTime = Time::Now();
    mLastIntersEndTime = Time::Utc();
    LoadInterstitial();
    Log::Info("关闭插屏广告");
    // Raised last, so listeners find both clocks already stamped and the next load asked for.
    if (interstitialType == AdType::reviveWnd) reviveInterstitialClosed.Raise();
}

void AdsManager::InterstitialAdClickedEvent() { Log::Info("[AdManager] InterstitialAdClickedEvent"); }

void AdsManager::InterstitialAdLoadFailedEvent() {
    // Interstitial and rewarded failures count in separate back-offs, so trouble with one doesn't
    // lengthen the waits of the other.
    After(retryInterAttempt.NextDelay(), [this] { LoadInterstitial(); });
}

void AdsManager::RewardedVideoAdFailedEvent() {
    After(retryRewardAttempt.NextDelay(), [this] { LoadRewardedAd(); });
}

void AdsManager::OnRewardedVideoExpiredEvent() { ReloadRewarded("OnRewardedVideoExpiredEvent"); }
void AdsManager::RewardedVideoAdSkipped() { ReloadRewarded("RewardedVideoAdSkipped"); }
void AdsManager::RewardedVideoAdEndedEvent() { ReloadRewarded("RewardedVideoAdEndedEvent"); }

void AdsManager::ReloadRewarded(std::string_view news) {
    Log::Info("[AdManager] {}", news);
    LoadRewardedAd();
}

}  // namespace fivelane
