#pragma once

#include <string_view>

#include "core/framework/MonoSingleton.h"
#include "core/framework/Vocabulary.h"
#include "engine/Event.h"
#include "engine/Time.h"
#include "services/ads/AdAnalticData.h"
#include "services/ads/AdMediation.h"
#include "services/ads/IAdRewarded.h"

namespace fivelane {

/// The one way to ask for an ad. Rewards are granted at once, with no ad; boards and the run ask through the
/// gates in AdGates.h.
class AdsManager : public MonoSingleton<AdsManager> {
public:
    AdAnalticData adAnalticData;
    /// The type of the last interstitial asked for.
    AdType interstitialType = AdType::InterGameover;
    /// Whether the last interstitial asked for was the revive board's.
    bool isReviveAdi = false;
    bool isNoAds = false;
    bool allowBanner = true;

    /// An interstitial of type `reviveWnd` has closed: the revive board stops its countdown.
    Event<> reviveInterstitialClosed;
    /// On iOS, an interstitial came up while `isReviveAdi` was set: the revive board counts it.
    Event<> reviveInterstitialShown;

    /// What a requester does before it asks: stores the context and sends `ads_request` with it.
    void AnnounceRequest(std::string_view page, int situation, int kind = AdKind::Rewarded);

    /// `requester` may be null.
    void ShowRewardAds(AdType type, IAdRewarded* requester, bool wait);
    void LoadRewardedAd();

    /// Shows a loaded interstitial; otherwise starts loading one. Ignored without focus.
    void ShowInterstitialVideo(AdType type);
    /// Shows the after-run interstitial unless another ad, or a return to the app, was a moment ago.
    void RequestInterstitialVideo();
    bool isInterstitialVideoAvailable() const { return adn->isInterstitialVideoAvailable(); }
    void LoadInterstitial();
    /// Seconds since the last interstitial closed; a day at the start of a launch.
    float GetShowIntersPastTime() const;
    static int PlayInterCounter();

    void ShowAdIfReady() { adn->ShowAdIfReady(); }
    bool IsOpenAdReady() const { return adn->isOpenAdReady(); }

    /// The banner is never shown.
    void ShowBanner() {}
    void HideBanner();
    void LoadBanner();
    AdNetwork::BANNER_STATUS GetBannerStatus() const;

    /// Starts the network again and reloads its banner.
    void ChangeAdn();
    void ShowDebugView() { adn->showDebugView(); }

    // For the network.
    /// Stops or restarts game time and all sound.
    static void ToggleGameActivities(bool isActive);
    void InterstitialAdClosedEvent();
    static void InterstitialAdClickedEvent();
    void InterstitialAdReadyEvent() { retryInterAttempt.Reset(); }

    // How a network that has no news of its own would tell the facade: each failure loads again later.
    void InterstitialAdLoadFailedEvent();
    void RewardedVideoAdFailedEvent();
    void RewardedVideoAdLoadedEvent() { retryRewardAttempt.Reset(); }
    void OnRewardedVideoExpiredEvent();
    void RewardedVideoAdSkipped();
    void RewardedVideoAdEndedEvent();

    // The developer test buttons.
    void OnClickRequestReward() { LoadRewardedAd(); }
    void OnClickRequestInter() { LoadInterstitial(); }
    void OnClickShowReward() { ShowRewardAds(AdType::FreeDiamonds, nullptr, true); }
    void OnClickShowInter() { ShowInterstitialVideo(AdType::InterSetting); }

private:
    void Init() override;
    void OnStart() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

    Routine PrepareVideo(float delay, bool isFirstLoad);
    void ReloadRewarded(std::string_view news);
    bool BannerAllowed() const { return !isNoAds && allowBanner; }

    Ref<AdNetwork> adn;
    BackOff retryRewardAttempt, retryInterAttempt;
    bool gameIsFocus = true;
    double adsTime = 0;  // game time
    UtcTime mLastIntersEndTime;
};

}  // namespace fivelane
