/*
 * Stands between the game and the ad SDK. Requests go out through `Load` and `Show`, which note in
 * `asked`, by format, which reports are now due. `OnFrame` takes the SDK's reports one by one,
 * `Expected` drops those that nothing asked for, and `Handle` passes the rest to the handler for
 * their kind. Failed loads are tried again after a growing delay, except for the banner. An
 * interstitial pauses the game, and `ResumeGame` lifts only that pause.
 */
#include "services/ads/AdMediation.h"

#include "core/framework/Seams.h"
#include "core/save/DataManager.h"
#include "engine/CurrentPlatform.h"
#include "services/Services.h"
#include "services/ads/AdRevenue.h"
#include "services/ads/AdsManager.h"
#include "services/ads/OpenAdManager.h"
#include "services/analytics/AnalyticDataHelper.h"

namespace fivelane {
namespace {

using AnalyticDataHelper::Track;
using platform::AdFormat;
using platform::AdReport;
using platform::AdUnit;

platform::AdService& Sdk() { return *OutsideServices().ads; }

AdUnit UnitFromSettings(AdFormat format, const std::string& name) {
    return {format, CurrentPlatform().settings.Text("adUnits." + name)};
}

/// The two formats whose loads the funnel follows.
bool InFunnel(AdFormat format) { return format == AdFormat::Interstitial || format == AdFormat::Rewarded; }

// Every format but the interstitial is numbered as rewarded, so call this only for formats that
// pass `InFunnel`.
EventProperty AdsType(AdFormat format) {
    return {"ads_type", format == AdFormat::Interstitial ? AdKind::Interstitial : AdKind::Rewarded};
}

EventProperty AdPosition() { return {"ad_position", NameOf(GameStatus::Instance().CurrentBoard())}; }

}  // namespace

// Starting from attempt 0, the delays run 2, 4, 8, 16, 32, then 0, and the round begins again. The
// remainder keeps the shift between 1 and 5.
float BackOff::NextDelay() {
    constexpr int Doublings = 5;
    attempt = (attempt + 1) % (Doublings + 1);
    return attempt == 0 ? 0 : static_cast<float>(1 << attempt);
}

// The units are filled in by position, so this order must match the order of the members of
// `units`.
AdMediation::AdMediation()
    : units{UnitFromSettings(AdFormat::Rewarded, "Reward_Android"),
            UnitFromSettings(AdFormat::Interstitial, "Interstitial_android"),
            UnitFromSettings(AdFormat::Banner, "Banner_Android"),
            UnitFromSettings(AdFormat::Rewarded, "Reward_Revive_Android"),
            UnitFromSettings(AdFormat::AppOpen, "AppOpenAdUnitId")} {}

void AdMediation::init() {
    if (initialized) {
        Log::Error("[AdsManager] The ad service is already initialized");
    } else {
        Sdk().Initialize(CurrentPlatform().settings.Text("adKey"));
        // `CreateBanner` does not go through `Load`, so its load is counted by hand; otherwise
        // `Expected` would drop the banner's first result.
        ++asked[AdFormat::Banner].loads;
        Sdk().CreateBanner(units.Banner_Android, {{"adaptive_banner", "true"}, {"background", "#000000FF"}});
    }
    // A repeated call skips the SDK's set-up but still asks for the table.
    StartRoutine(AdRevenue::LoadCountryTable());
}

const AdUnit& AdMediation::RewardedUnit() const {
    // Both units are rewarded ones, so they share a single record in `asked`.
    return avVideoWithRevive ? units.Reward_Revive_Android : units.Reward_Android;
}

bool AdMediation::isAdVideoAvailable() const { return Sdk().IsReady(RewardedUnit()); }
void AdMediation::cacheAdVideo() { Load(RewardedUnit()); }

bool AdMediation::isInterstitialVideoAvailable() const { return Sdk().IsReady(units.Interstitial_android); }
void AdMediation::cacheInterstitialVideo() { Load(units.Interstitial_android); }

void AdMediation::showInterstitialVideo() {
    Show(units.Interstitial_android);
    // `interstitialUp` lets one end report through, and `pausedGame` lets one `ResumeGame` undo
    // the pause made here.
    interstitialUp = pausedGame = true;
    AdsManager::ToggleGameActivities(false);
}

bool AdMediation::isOpenAdReady() const { return Sdk().IsReady(units.AppOpenAdUnitId); }
void AdMediation::cacheOpenAD() { Load(units.AppOpenAdUnitId); }

void AdMediation::ShowAdIfReady() {
    // A second would fail to show, and so report the first as over.
    if (OpenAdManager::Instance().isShowingAd) return;
    // With no ad ready this call shows nothing and only loads one for a later call.
    if (!isOpenAdReady()) return cacheOpenAD();
    // Stays set until `OnOpenAdEnded` clears it, whether the ad was closed or failed to show.
    OpenAdManager::Instance().isShowingAd = true;
    Show(units.AppOpenAdUnitId);
}

void AdMediation::showBanner() { Sdk().SetBannerVisible(true); }
void AdMediation::hideBanner() { Sdk().SetBannerVisible(false); }
void AdMediation::showDebugView() { Sdk().ShowDebugView(); }

// Empties the queue on each frame, so reports that arrive together are handled in the order in
// which the SDK gives them.
void AdMediation::OnFrame() {
    while (const auto report = Sdk().TakeReport()) Handle(*report);
}

bool AdMediation::IsOurs(const AdUnit& unit) const {
    return unit == units.Reward_Android || unit == units.Interstitial_android ||
           unit == units.Banner_Android || unit == units.Reward_Revive_Android ||
           unit == units.AppOpenAdUnitId;
}

void AdMediation::Load(const AdUnit& unit) {
    if (InFunnel(unit.format)) Track(Event_DataType::ads_load, {AdsType(unit.format)});
    // Loads can overlap: after two of them the count is 2, so two results are accepted and a third
    // is dropped.
    ++asked[unit.format].loads;
    Sdk().Load(unit);
}

void AdMediation::Show(const AdUnit& unit) {
    Asked& placement = asked[unit.format];
    // Each show makes one display report and one revenue report due.
    placement.display = placement.revenue = true;
    Sdk().Show(unit);
}

// Tells whether a report answers something that was asked for, and uses up that request. It
// changes `asked`, so it must run just once for each report.
bool AdMediation::Expected(const AdReport& report) {
    using enum AdReport::Kind;
    // Let through before the unit check, as it concerns the SDK as a whole and no single ad.
    if (report.kind == Initialized) return true;
    if (!IsOurs(report.unit)) {
        Log::Warning("[AdsManager] News of an ad that is not the game's");
        return false;
    }
    Asked& placement = asked[report.unit.format];
    switch (report.kind) {
        case Loaded:
        case LoadFailed:
            if (placement.loads == 0) return false;
            --placement.loads;
            return true;
        // The first report takes the flag and passes; a repeat finds it false and is dropped.
        case Displayed: return std::exchange(placement.display, false);
        case RevenuePaid: return std::exchange(placement.revenue, false);
        case DisplayFailed:
        // Once the ad is over, a late display report no longer counts. The revenue flag stays, so
        // a payment may still arrive after the ad has closed.
        case Hidden: placement.display = false; return true;
        default: return true;
    }
}

void AdMediation::Handle(const AdReport& report) {
    using enum AdReport::Kind;
    if (!Expected(report)) return;
    const bool interstitial = report.unit.format == AdFormat::Interstitial;
    const bool appOpen = report.unit.format == AdFormat::AppOpen;
    switch (report.kind) {
        case Initialized: OnInitialized(); break;
        case Loaded: OnLoaded(report.unit); break;
        case LoadFailed: OnLoadFailed(report); break;
        case Displayed:
            if (interstitial) OnInterstitialDisplayed();
            if (appOpen) OnOpenAdDisplayed();
            break;
        case DisplayFailed:
        // Both kinds end the ad; the handler for interstitials is also told whether the player saw
        // it.
        case Hidden:
            if (interstitial) OnInterstitialEnded(report.kind == Hidden);
            if (appOpen) OnOpenAdEnded();
            break;
        case Clicked:
            if (interstitial) AdsManager::InterstitialAdClickedEvent();
            break;
        case RevenuePaid:
            // Revenue from the other formats is not accounted here.
            if (interstitial || appOpen) AdRevenue::Account(report.unit.format, report.info);
            break;
    }
}

void AdMediation::OnInitialized() {
    // A second report of this kind must not load the app-open ad again.
    if (std::exchange(initialized, true)) return;
    Log::Info("[AdsManager] Initialized; loading the app-open ad");
    cacheOpenAD();
}

void AdMediation::OnLoaded(const AdUnit& unit) {
    if (unit.format == AdFormat::Banner) Log::Info("[AdsManager] On Banner Ad Load Event ");
    if (InFunnel(unit.format)) Track(Event_DataType::ads_load_succes, {AdsType(unit.format)});
    // A success ends the run of failures, so the next failure starts with a short delay again.
    asked[unit.format].backOff.Reset();
    if (unit.format == AdFormat::Interstitial) AdsManager::Instance().InterstitialAdReadyEvent();
}

void AdMediation::OnLoadFailed(const AdReport& report) {
    const AdFormat format = report.unit.format;
    if (format == AdFormat::Banner) {
        Log::Info("[AdsManager] On Banner Ad Load Failed Event  error {}", report.error);
        // The banner leaves before the retry below, and `Reload` has no branch for it either.
        return;
    }
    if (InFunnel(format))
        Track(Event_DataType::ads_load_fail, {AdsType(format), {"fail_reason", report.error}});
    if (format == AdFormat::Interstitial) {
        Track(Event_DataType::ads_request_fail,
              AdsManager::Instance().adAnalticData.GetPostData(report.unit.id));
    }
    // One reload at a time, however many loads have failed meanwhile.
    Asked& placement = asked[format];
    // Failures that come while a reload is waiting do not call `NextDelay`, so they do not
    // lengthen the wait.
    if (!std::exchange(placement.reloadWaiting, true)) {
        After(placement.backOff.NextDelay(), [this, format] {
            // Cleared before the reload, so that its own failure can schedule the next one.
            asked[format].reloadWaiting = false;
            // Passes the format and not the failed unit: a rewarded reload takes whichever unit
            // `RewardedUnit` picks at that moment.
            Reload(format);
        });
    }
    ResumeGame();
}

void AdMediation::Reload(AdFormat format) {
    if (format == AdFormat::Interstitial) cacheInterstitialVideo();
    if (format == AdFormat::Rewarded) cacheAdVideo();
    if (format == AdFormat::AppOpen) cacheOpenAD();
}

// Reached from failed loads as well as from the end of an interstitial. The first call takes the
// flag and resumes; later ones do nothing until the next interstitial pauses the game.
void AdMediation::ResumeGame() {
    // Game time may be stopped or trimmed for other reasons, such as the pause board or the music sync.
    if (std::exchange(pausedGame, false)) AdsManager::ToggleGameActivities(true);
}

void AdMediation::OnInterstitialDisplayed() {
    AdsManager& ads = AdsManager::Instance();
    // Raised before the check for ad info, so that the revive flow hears of the ad even when the
    // info is missing.
    if (CurrentPlatform().device.IsIos() && ads.isReviveAdi) ads.reviveInterstitialShown.Raise();
    if (!Sdk().Info(units.Interstitial_android)) {
        Log::Error("[AdsManager] The interstitial placement has no ad info");
        return;
    }
    const AdAnalticData& context = ads.adAnalticData;
    // The context is that of the latest request, not of the ad's format: an interstitial shown for
    // a rewarded request adds to `ADVSuccessNum`, the count that `ShowRewardAd` checks against its
    // limit.
    if (context.ads_type == AdKind::Interstitial) {
        Track(Event_DataType::ads_show_success, context.GetPostData());
        DataManager::ADISuccessNum.Add(1);
    } else if (context.ads_type == AdKind::Rewarded) {
        DataManager::ADVSuccessNum.Add(1);
    }
    Track(Event_DataType::ads_show, context.GetPostData());
    AnalyticDataHelper::SetAddTotalAdiShow(1);
    AnalyticHelper::FireEvent(Event_Type::adi_new_show_success, {AdPosition()});
}

void AdMediation::OnOpenAdDisplayed() {
    AnalyticHelper::FireEvent("open_ads_show_success");
    Track("ads_open_success", {{"type", OpenAdManager::Instance().adType}});
}

void AdMediation::OnInterstitialEnded(bool wasSeen) {
    // Only the first end report of a show gets past here, so a hidden report that follows a failed
    // display does nothing.
    if (!std::exchange(interstitialUp, false)) return;
    if (wasSeen) AnalyticHelper::FireEvent(Event_Type::adi_show_success, {AdPosition()});
    // The game resumes before the closed event, so whatever that event starts does not begin under
    // this ad's pause.
    ResumeGame();
    if (wasSeen) {
        AdsManager::Instance().InterstitialAdClosedEvent();
    } else {
        // An ad that failed to show raises no closed event; a new one is loaded straight away.
        cacheInterstitialVideo();
    }
}

void AdMediation::OnOpenAdEnded() {
    // Without an app-open ad marked as showing, the report is ignored and nothing is loaded.
    if (!std::exchange(OpenAdManager::Instance().isShowingAd, false)) return;
    cacheOpenAD();
}

}  // namespace fivelane
