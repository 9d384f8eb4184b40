/*
 * Stands in for an ad network inside the game, with inventory, consent and revenue taken from the
 * settings. Requests do not answer directly: Tell queues a report with its time, and TakeReport
 * hands it out once the clock has moved on. Show, the debug view and the consent flow share one
 * page, which the game draws and reports back on through ClickPage and ClosePage.
 */
#include <algorithm>
#include <deque>
#include <utility>

#include "platform/Platform.h"
#include "platform/outside/Outside.h"

namespace fivelane::platform {
namespace {

class LocalAdService final : public AdService {
public:
    explicit LocalAdService(Platform& platform)
        : clock(platform.clock),
          hasInventory(platform.settings.Flag("adInventory")),
          needsConsent(platform.settings.Flag("adConsentFlow")),
          impression{platform.settings.Number("adRevenue"), "local"} {}

    void Initialize(std::string_view) override { Tell({Kind::Initialized}); }

    void Load(const AdUnit& unit) override {
        Tell(hasInventory ? AdReport{Kind::Loaded, unit} : AdReport{Kind::LoadFailed, unit, "No fill"});
    }

    // A unit becomes ready when its Loaded report is taken, not when Load is called, so the game
    // must keep taking reports.
    bool IsReady(const AdUnit& unit) const override { return std::ranges::count(ready, unit) > 0; }

    void Show(const AdUnit& unit) override {
        // An open page of any kind also refuses the ad, which then stays ready for another try.
        if (!IsReady(unit) || page != Page::None) {
            Tell({Kind::DisplayFailed, unit, "Not ready"});
            return;
        }
        // One load pays for one showing; the unit must be loaded again before the next.
        std::erase(ready, unit);
        page = Page::Ad;
        showing = unit;
        Tell({Kind::Displayed, unit});
        Tell({Kind::RevenuePaid, unit, {}, impression});
    }

    std::optional<AdInfo> Info(const AdUnit& unit) const override {
        // The last ad shown still has its info after it closes. Before the first one, showing is
        // empty and equals no unit.
        return IsReady(unit) || unit == showing ? std::optional(impression) : std::nullopt;
    }

    void CreateBanner(const AdUnit& unit, const Properties&) override { Load(unit); }
    void SetBannerVisible(bool visible) override { bannerVisible = visible; }

    void ShowDebugView() override { Open(Page::DebugView); }
    bool NeedsConsentFlow() const override { return needsConsent; }
    void ShowConsentFlow() override { Open(Page::ConsentFlow); }

    std::optional<AdReport> TakeReport() override {
        // As with a real network, an answer never comes in the frame that asked.
        if (reports.empty() || reports.front().madeAt >= clock.Seconds()) return std::nullopt;
        AdReport report = std::move(reports.front().report);
        reports.pop_front();
        // A unit loaded twice is listed once, which keeps the count in Describe right.
        if (report.kind == Kind::Loaded && !IsReady(report.unit)) ready.push_back(report.unit);
        return report;
    }

    Page ShownPage() const override { return page; }

    std::string Describe() const override {
        return fmt::format("Inventory: {}\nPlacements loaded: {}\nBanner: {}\nRevenue per impression: {} USD",
                           hasInventory ? "on" : "off", ready.size(), bannerVisible ? "shown" : "hidden",
                           impression.revenue);
    }

    void ClickPage() override {
        // Show sets showing whenever it opens the ad page, so it has a value here.
        if (page == Page::Ad) Tell({Kind::Clicked, *showing});
    }

    void ClosePage() override {
        // The page is cleared whatever it was, but only an ad reports Hidden. A second call finds
        // no page and tells nothing.
        if (std::exchange(page, Page::None) == Page::Ad) Tell({Kind::Hidden, *showing});
    }

private:
    using Kind = AdReport::Kind;

    struct Waiting {
        double madeAt;
        AdReport report;
    };

    void Tell(AdReport report) { reports.push_back({clock.Seconds(), std::move(report)}); }

    // Does not replace an open page: an ad that was covered this way would lose its Hidden report.
    void Open(Page wanted) {
        if (page == Page::None) page = wanted;
    }

    // Held by reference, so the platform's clock must outlive this service.
    const Clock& clock;
    bool hasInventory;
    bool needsConsent;
    AdInfo impression;
    std::deque<Waiting> reports;
    std::vector<AdUnit> ready;
    std::optional<AdUnit> showing;  // the last ad shown
    Page page = Page::None;
    bool bannerVisible = false;
};

}  // namespace

std::unique_ptr<AdService> MakeLocalAdService(Platform& platform) {
    return std::make_unique<LocalAdService>(platform);
}

}  // namespace fivelane::platform
