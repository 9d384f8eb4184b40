#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/outside/Properties.h"

namespace fivelane::platform {

enum class AdFormat { Rewarded, Interstitial, Banner, AppOpen };

struct AdUnit {
    AdFormat format;
    std::string id;

    bool operator==(const AdUnit&) const = default;
};

struct AdInfo {
    double revenue = 0;  ///< US dollars for one impression.
    std::string network;
};

/// One thing that the ad service has to tell.
struct AdReport {
    enum class Kind {
        Initialized,
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Clicked,
        Hidden,
        RevenuePaid
    };

    Kind kind;
    AdUnit unit{};
    std::string error;  ///< Of a failure.
    AdInfo info;        ///< Of a payment.
};

/// Ad mediation. Main thread only: whatever thread the news arrives on, it waits for `TakeReport`.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void Initialize(std::string_view key) = 0;
    virtual void Load(const AdUnit& unit) = 0;
    virtual bool IsReady(const AdUnit& unit) const = 0;
    virtual void Show(const AdUnit& unit) = 0;
    /// Of the ad that the unit holds or is showing.
    virtual std::optional<AdInfo> Info(const AdUnit& unit) const = 0;

    /// At the bottom centre, hidden.
    virtual void CreateBanner(const AdUnit& unit, const Properties& parameters) = 0;
    virtual void SetBannerVisible(bool visible) = 0;

    /// Turns on verbose logging and shows what the service holds.
    virtual void ShowDebugView() = 0;
    /// Whether the player is somewhere that asks for consent, which they must then be able to review.
    virtual bool NeedsConsentFlow() const = 0;
    virtual void ShowConsentFlow() = 0;

    /// The oldest news not yet taken.
    virtual std::optional<AdReport> TakeReport() = 0;

    // A service that has no screens of its own leaves it to the game to draw a plain page in their place.
    enum class Page { None, Ad, DebugView, ConsentFlow };
    virtual Page ShownPage() const { return Page::None; }
    /// Developer text for the debug view.
    virtual std::string Describe() const { return {}; }
    virtual void ClickPage() {}
    virtual void ClosePage() {}
};

}  // namespace fivelane::platform
