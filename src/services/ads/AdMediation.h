#pragma once

#include <map>

#include "platform/outside/AdService.h"
#include "services/ads/AdNetwork.h"

namespace fivelane {

/// The waits before loading again after failures in a row: 2, 4, 8, 16, 32, 0, 2, 4... seconds.
class BackOff {
public:
    float NextDelay();
    void Reset() { attempt = 0; }

private:
    int attempt = 0;
};

/// The game's one ad network, over the platform's ad mediation: keeps the placements loaded, pauses the game
/// under an interstitial and reports the funnel.
class AdMediation : public AdNetwork {
public:
    AdMediation();

    void init() override;

    bool isAdVideoAvailable() const override;
    void cacheAdVideo() override;

    bool isInterstitialVideoAvailable() const override;
    void cacheInterstitialVideo() override;
    void showInterstitialVideo() override;

    bool isOpenAdReady() const override;
    void cacheOpenAD() override;
    void ShowAdIfReady() override;

    void showBanner() override;
    void hideBanner() override;
    void showDebugView() override;

private:
    struct AdUnitIds {
        platform::AdUnit Reward_Android, Interstitial_android, Banner_Android, Reward_Revive_Android,
            AppOpenAdUnitId;
    };

    void OnFrame() override;

    /// What has been asked of the service about one format, so that news that nobody asked for, or a second
    /// copy of it, changes nothing.
    struct Asked {
        int loads = 0;               // not yet answered
        bool reloadWaiting = false;  // out its back-off
        bool display = false;        // shown, and its display not yet told
        bool revenue = false;        // shown, and its revenue not yet told
        BackOff backOff;
    };

    void Handle(const platform::AdReport& report);
    /// Takes the news that answers what was asked; false for any other.
    bool Expected(const platform::AdReport& report);
    void OnInitialized();
    void OnLoaded(const platform::AdUnit& unit);
    void OnLoadFailed(const platform::AdReport& report);
    void OnInterstitialDisplayed();
    static void OnOpenAdDisplayed();
    void OnInterstitialEnded(bool wasSeen);
    void OnOpenAdEnded();

    bool IsOurs(const platform::AdUnit& unit) const;
    const platform::AdUnit& RewardedUnit() const;
    void Load(const platform::AdUnit& unit);
    void Show(const platform::AdUnit& unit);
    void Reload(platform::AdFormat format);
    void ResumeGame();

    AdUnitIds units;
    std::map<platform::AdFormat, Asked> asked;
    bool interstitialUp = false;
    bool pausedGame = false;
};

}  // namespace fivelane
