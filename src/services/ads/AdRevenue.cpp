/*
 * Adds each impression's revenue to three stored running sums and sends analytics events as they
 * reach their thresholds. `Account` forwards the raw amount first, then feeds two sums that start
 * again from zero at one and at five cents, and last the lifetime sum, whose milestones fire once
 * each by a stored flag. Separately, `LoadCountryTable` puts the cached or bundled table in place
 * before it asks the server, so there is something to use while the answer is on its way.
 */
#include "services/ads/AdRevenue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/save/DataManager.h"
#include "core/util/ItemConstData.h"
#include "engine/CurrentPlatform.h"
#include "platform/Files.h"
#include "services/FetchText.h"
#include "services/KeptAnswers.h"
#include "services/analytics/AnalyticDataHelper.h"

namespace fivelane::AdRevenue {
namespace {

using AnalyticDataHelper::Track;
using AnalyticHelper::Dollars;

/// A running sum this large is a mistake of the ad service's, not income.
constexpr double ImplausibleSum = 4.0;
// Single precision, so that sums of round amounts reach them at the same impression on every device.
constexpr double OneCent = 0.01f;
constexpr double FiveCents = 0.05f;
constexpr char ErrorEvent[] = "zedav_error";

constexpr Stored<double> LifetimeSum{"Total_Ads_Revenue_AdRevenue"};
constexpr Stored<std::string> CachedTable{CachedTableKey};

struct Milestone {
    double sum;
    std::string_view event;  // also the key of its stored flag
};

// Must stay in ascending order of `sum`, since the lookup is a binary search.
constexpr std::array<Milestone, 22> Milestones{{
    {0.10, "ad_revenue01"}, {0.15, "ad_revenue015"}, {0.20, "ad_revenue02"}, {0.25, "ad_revenue025"},
    {0.30, "ad_revenue03"}, {0.35, "ad_revenue035"}, {0.40, "ad_revenue04"}, {0.45, "ad_revenue045"},
    {0.50, "ad_revenue05"}, {0.55, "ad_revenue055"}, {0.60, "ad_revenue06"}, {0.65, "ad_revenue065"},
    {0.70, "ad_revenue07"}, {0.75, "ad_revenue075"}, {0.80, "ad_revenue08"}, {0.90, "ad_revenue09"},
    {1.00, "ad_revenue10"}, {1.10, "ad_revenue11"},  {1.20, "ad_revenue12"}, {1.30, "ad_revenue13"},
    {1.40, "ad_revenue14"}, {1.50, "ad_revenue15"},
}};

void AdsRevenue001(platform::AdFormat format, const platform::AdInfo& impression) {
    const double sum = DataManager::Total_Ads_Revenue.Get() + impression.revenue;
    // The excess over a cent isn't carried on: 0.008 stored plus 0.005 makes 0.013, which is
    // reported whole and leaves 0. The reset comes before the plausibility check, so an
    // implausible sum is dropped too and doesn't spoil the next impression.
    DataManager::Total_Ads_Revenue.Set(sum >= OneCent ? 0 : sum);
    if (sum >= ImplausibleSum) {
        Properties error = Dollars(sum);
        if (format == platform::AdFormat::Interstitial) {
            AnalyticHelper::FireEvent(ErrorEvent, error);
            // Added after `FireEvent`, so only the tracked copy carries `u`.
            error.emplace_back("u", AnalyticHelper::getUseType());
        }
        Track(ErrorEvent, error);
        return;
    }
    AnalyticHelper::ReportRevenue(impression);
    if (sum >= OneCent) {
        AnalyticHelper::LogEvent("Total_Ads_Revenue_001", Dollars(sum));
        Track("Total_Ads_Revenue_001", {{"value", sum}});
    }
}

void AdsRevenue005(const platform::AdInfo& impression) {
    const double sum = DataManager::Total_Ads_Revenue_005.Get() + impression.revenue;
    DataManager::Total_Ads_Revenue_005.Set(sum >= FiveCents ? 0 : sum);
    if (sum >= ImplausibleSum) {
        Track(ErrorEvent, Dollars(sum));
    } else if (sum >= FiveCents) {
        // `ReportRevenue` gets just the impression that reached the threshold, while the logged
        // event carries the whole sum.
        AnalyticHelper::ReportRevenue(impression);
        AnalyticHelper::LogEvent("Total_Ads_Revenue_005", Dollars(sum));
        AnalyticHelper::SendAttributionEvent("Total_Ads_Revenue_005");
    }
}

/// False when it had fired before.
bool FireOnce(const Milestone& milestone) {
    const Stored<bool> fired{milestone.event};
    if (fired.Get()) return false;
    Log::Info("ImpressSuccessAdRevenue track:{}", milestone.event);
    // Stored before the events go out, so that a later call can't send the milestone again.
    fired.Set(true);
    AnalyticHelper::FireEvent(milestone.event);
    Track(milestone.event);
    AnalyticHelper::SendAttributionEvent(milestone.event);
    return true;
}

/// Makes it the current table, if it holds at least one country.
bool UseTable(const std::string& text) {
    if (!IsKeptAnswer("adRevenueTableUrl", text)) return false;
    try {
        // Text that isn't an object of number lists by country throws here, before the current
        // table is touched.
        auto table = nlohmann::json::parse(text).get<std::map<std::string, std::vector<double>>>();
        if (table.empty()) return false;
        ItemConstData::State().AdLTV_OneDay_Top_Dic = std::move(table);
    } catch (const nlohmann::json::exception& error) {
        Log::Error("Error getting response {}", error.what());
        return false;
    }
    // Only text that has parsed and isn't empty gets this far, so a bad answer never replaces a
    // good cached one.
    CachedTable.Set(text);
    return true;
}

}  // namespace

void ImpressSuccessAdRevenue(double revenue) {
    const double sum = LifetimeSum.Get() + revenue;
    LifetimeSum.Set(sum);
    Log::Info("Lifetime ad revenue: {}", sum);
    const auto* const beyond = std::ranges::upper_bound(Milestones, sum, {}, &Milestone::sum);
    // The highest milestone reached stands for all below it. At a sum of 0.27, `beyond` is the
    // 0.30 entry and `beyond[-1]` the 0.25 one: if that had fired, nothing is left to do.
    // Otherwise it fires now, and the pass from the start catches up on 0.10, 0.15 and 0.20 where
    // a large impression jumped over them.
    if (beyond == Milestones.begin() || !FireOnce(beyond[-1])) return;
    std::for_each(Milestones.begin(), beyond, FireOnce);
}

void Account(platform::AdFormat format, const platform::AdInfo& impression) {
    // A NaN or an infinity added to a stored sum would stay in it for good.
    if (!std::isfinite(impression.revenue)) return;
    AnalyticDataHelper::ReportRevenue(impression.revenue);
    AdsRevenue001(format, impression);
    AdsRevenue005(impression);
    ImpressSuccessAdRevenue(impression.revenue);
}

Routine LoadCountryTable() {
    const std::string cached = CachedTable.Get();
    if (cached.empty() || !UseTable(cached)) {
        // A missing file reads as an empty object, which `UseTable` refuses, so the table stays as
        // it was.
        UseTable(platform::ReadFile(CurrentPlatform().paths.assets / "LocalData/Ririvu.json").value_or("{}"));
    }
    return FetchText("adRevenueTableUrl", UseTable);
}

}  // namespace fivelane::AdRevenue
