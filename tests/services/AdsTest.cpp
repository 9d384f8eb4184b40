/*
 * Checks how ads are loaded, shown, retried and accounted for, and the rules for when one may
 * appear. The tests start the game with chosen settings, move time on with Step, Wait and BeAway,
 * and compare the events written to the product, app and attribution journals. Reading a journal
 * takes only what is new since the last reading, so the order of readings matters. The ad service
 * can be wrapped before launch to send it unusual news.
 */
#include <deque>

#include "core/save/DataManager.h"
#include "core/util/ItemConstData.h"
#include "services/ServicesTest.h"
#include "services/ads/AdGates.h"
#include "services/ads/AdRevenue.h"
#include "services/ads/AdsManager.h"
#include "services/ads/OpenAdManager.h"
#include "support/LoopbackServer.h"

namespace fivelane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Page = platform::AdService::Page;

class AdsTest : public ServicesTest {
protected:
    void LaunchWithInventory() {
        // Ads exist only with this setting. The wait lets the loads begun at launch finish, so a
        // test can show an ad at once.
        RelaunchWithSettings(R"({"adInventory": true, "adRevenue": 0.11})");
        Wait(1.5);
    }

    /// Whether an ad was up.
    bool CloseAd() {
        // The steps before give the ad time to come up, and those after let the game handle the
        // closing. The page must be read before it is closed. Closing is asked for even when no ad
        // is up, so the helper also serves to check that none came.
        Step(2);
        const bool shown = OutsideServices().ads->ShownPage() == Page::Ad;
        OutsideServices().ads->ClosePage();
        Step(4);
        return shown;
    }

    // Goes straight to the accounting, so a test can pick amounts without showing an ad.
    static void Earn(double dollars) {
        AdRevenue::Account(platform::AdFormat::Interstitial, {dollars, "test"});
    }

    /// The product events "ads_request_fail" that the interstitial's next failures bring, with the seconds
    /// before each.
    std::vector<long> FailureWaits(std::size_t failures) {
        std::vector<long> waits;
        for (double last = Time::Now(); waits.size() < failures; last = Time::Now()) {
            // The count is kept from inside the condition, because reading the events uses them up
            // and a second reading would find none. A count above 1 would mean that one failure
            // was told twice or that two reloads ran at once.
            long told = 0;
            const bool came = WaitUntil(
                [&] { return (told = std::ranges::count(NewEvents("product"), "ads_request_fail")) > 0; },
                40);
            EXPECT_TRUE(came);
            EXPECT_EQ(told, 1);
            // Without this a failure that never comes would keep the loop going for ever, since
            // the list would not grow. The limit of 40 seconds leaves room for the longest wait,
            // 32.
            if (!came) break;
            waits.push_back(std::lround(Time::Now() - last));
        }
        return waits;
    }
};

/// Tells each piece of news twice, and first some of an ad that is not the game's.
class Echoing final : public platform::AdService {
public:
    explicit Echoing(std::unique_ptr<AdService> service) : service(std::move(service)) {
        using enum platform::AdReport::Kind;
        // A unit id that the game does not use. The queue starts with one report of each kind for
        // it, so they arrive before any real news.
        const platform::AdUnit stranger{platform::AdFormat::Interstitial, "ffffffffffffffff"};
        for (const auto kind : {Loaded, LoadFailed, Displayed, Hidden, RevenuePaid})
            echoes.push_back({kind, stranger, "", {1, "elsewhere"}});
    }

    // Calls go through unchanged; only the reports coming back are doubled.
    void Initialize(std::string_view key) override { service->Initialize(key); }
    void Load(const platform::AdUnit& unit) override { service->Load(unit); }
    bool IsReady(const platform::AdUnit& unit) const override { return service->IsReady(unit); }
    void Show(const platform::AdUnit& unit) override { service->Show(unit); }
    std::optional<platform::AdInfo> Info(const platform::AdUnit& unit) const override {
        return service->Info(unit);
    }
    void CreateBanner(const platform::AdUnit& unit, const Properties& parameters) override {
        service->CreateBanner(unit, parameters);
    }
    void SetBannerVisible(bool visible) override { service->SetBannerVisible(visible); }
    void ShowDebugView() override { service->ShowDebugView(); }
    bool NeedsConsentFlow() const override { return service->NeedsConsentFlow(); }
    void ShowConsentFlow() override { service->ShowConsentFlow(); }
    Page ShownPage() const override { return service->ShownPage(); }
    void ClosePage() override { service->ClosePage(); }

    std::optional<platform::AdReport> TakeReport() override {
        // Waiting echoes go out first. A real report is returned and a copy queued for the next
        // call, and as echoes are not queued again, each comes exactly twice.
        if (!echoes.empty()) {
            platform::AdReport echo = echoes.front();
            echoes.pop_front();
            return echo;
        }
        auto report = service->TakeReport();
        if (report) echoes.push_back(*report);
        return report;
    }

private:
    std::unique_ptr<AdService> service;
    std::deque<platform::AdReport> echoes;
};

TEST_F(AdsTest, AnImpressionGoesFromItsLoadToItsRevenue) {
    LaunchWithInventory();
    EXPECT_THAT(NewEvents("product"), Contains("ads_load_succes").Times(3));
    // Drops the events of the launch, so that the exact lists below hold only this impression.
    SkipJournals();
    AdsManager& ads = AdsManager::Instance();
    int closings = 0;
    ads.reviveInterstitialClosed.Subscribe(ads, [&] { ++closings; });

    ads.AnnounceRequest("revive", AdSituation::Revive, AdKind::Interstitial);
    GlobalFunc::RealNowShowShowIntersAd(AdType::reviveWnd);
    // Game time stands still while the ad is up and runs again once it is closed.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(CloseAd());

    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(DataManager::ADISuccessNum.Get(), 1);
    EXPECT_LT(ads.GetShowIntersPastTime(), 1);
    // The order is part of the check: the request, the showing, the revenue, and then the load of
    // the next ad.
    EXPECT_THAT(NewEvents("product"),
                ElementsAre("ads_request", "ads_show_success", "ads_show", "ad_revenue",
                            "Total_Ads_Revenue_001", "ad_revenue01", "ads_load", "ads_load_succes"));
    // 0.11 passes the sums of 0.01 and 0.05 and the 0.1 milestone in one go. The 0.05 sum appears
    // here but not among the product events.
    EXPECT_THAT(NewEvents("app"),
                ElementsAre("adi_shouldshow", "adi_new_show_success", "Ad_Impression_Revenue",
                            "Total_Ads_Revenue_001", "Ad_Impression_Revenue", "Total_Ads_Revenue_005",
                            "ad_revenue01", "adi_show_success"));
    EXPECT_THAT(NewLines("attribution"), Contains(HasSubstr(R"({"af_revenue":"0.11","af_currency":"USD"})")));
}

TEST_F(AdsTest, FailedLoadsBackOffAndLeaveGameTimeAlone) {
    std::vector<long> waits;
    // The first wait is measured from time 0 and each later one from the failure before it.
    for (double last = 0; waits.size() < 8; last = Time::Now()) {
        ASSERT_TRUE(
            WaitUntil([&] { return std::ranges::count(NewEvents("product"), "ads_request_fail"); }, 40));
        waits.push_back(std::lround(Time::Now() - last));
    }
    // The waits double up to 32, then a load follows at once and the doubling begins again at 2.
    EXPECT_THAT(waits, ElementsAre(1, 2, 4, 8, 16, 32, 0, 2));

    // The game is paused before the show is tried. As no ad comes up, the attempt must not set
    // time running again.
    Time::SetScale(0);
    AdsManager::Instance().ShowInterstitialVideo(AdType::InterSetting);
    Step(3);
    EXPECT_THAT(NewLines("product"), Contains(HasSubstr("No Ads To Show")));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(CurrentPlatform().http.NetworkRequestCount(), 0);
}

TEST_F(AdsTest, NewsToldTwiceOrOfAnotherAdChangesNothing) {
    // Set before the launch, which runs it, so the wrapper is in place by the time the game starts
    // loading ads.
    beforeServices = [] {
        OutsideServices().ads = std::make_unique<Echoing>(std::move(OutsideServices().ads));
    };
    LaunchWithInventory();
    // Three loads, not six, though each success is reported twice.
    EXPECT_THAT(NewEvents("product"), Contains("ads_load_succes").Times(3));
    SkipJournals();
    AdsManager::Instance().AnnounceRequest("result", AdSituation::NextSong, AdKind::Interstitial);
    GlobalFunc::RealNowShowShowIntersAd(AdType::InterGameover);
    EXPECT_TRUE(CloseAd());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(DataManager::ADISuccessNum.Get(), 1);
    EXPECT_THAT(NewEvents("product"),
                ElementsAre("ads_request", "ads_show_success", "ads_show", "ad_revenue",
                            "Total_Ads_Revenue_001", "ad_revenue01", "ads_load", "ads_load_succes"));

    RelaunchWithSettings(R"({"adInventory": false})");
    EXPECT_THAT(FailureWaits(8), ElementsAre(1, 2, 4, 8, 16, 32, 0, 2));
    // Loads asked for while a reload waits fail too, but start no further round of reloads.
    for (int load = 0; load < 3; ++load) AdsManager::Instance().LoadInterstitial();
    // All three must be found in a single reading, since a reading takes its events away.
    ASSERT_TRUE(WaitUntil([&] { return std::ranges::count(NewEvents("product"), "ads_request_fail") == 3; }));
    // The last round stopped at 2 and goes on with 4 and 8, so the extra failures did not move it
    // along.
    EXPECT_THAT(FailureWaits(2), ElementsAre(4, 8));
}

TEST_F(AdsTest, SumsAreReportedAtTheirThresholdsAndMilestonesOnce) {
    // Twelve times 0.004 is 0.048: enough to pass the sum of 0.01 four times, but short of 0.05
    // until the thirteenth.
    for (int i = 0; i < 12; ++i) Earn(0.004);
    const auto events = NewEvents("app");
    EXPECT_THAT(events, Contains("Total_Ads_Revenue_001").Times(4));
    EXPECT_THAT(events, Contains("Total_Ads_Revenue_005").Times(0));
    Earn(0.004);
    EXPECT_THAT(NewEvents("app"), Contains("Total_Ads_Revenue_005"));

    // This brings the total to 0.12, which has to survive the launch. Another 0.15 makes 0.27 and
    // passes 0.15, 0.2 and 0.25 together. The 0.1 milestone was passed before the launch and is
    // not told again.
    Earn(0.068);
    Relaunch();
    SkipJournals();
    Earn(0.15);
    EXPECT_THAT(NewEvents("attribution"), ElementsAre("Ad_Impression_Revenue", "Total_Ads_Revenue_005",
                                                      "ad_revenue025", "ad_revenue015", "ad_revenue02"));

    SkipJournals();
    // A NaN added to a stored total would leave it NaN for good, so this amount sends nothing.
    Earn(std::nan(""));
    EXPECT_THAT(NewEvents("product"), IsEmpty());
    Earn(5);
    EXPECT_THAT(NewEvents("product"), Contains("zedav_error").Times(2));
    EXPECT_EQ(DataManager::Total_Ads_Revenue.Get(), 0);
}

TEST_F(AdsTest, OnlyASoundCountryTableReplacesTheCachedOne) {
    LoopbackServer server;
    // The good table must come first: the three bad answers after it are judged by whether its
    // values are still there.
    for (const char* body : {R"({"ZZ": [1, 2]})", "{}", R"({"ZZ": "much"})", "<html>"}) {
        server.Serve("/table", {body});
        const auto asked = server.Requests().size();
        RelaunchWithSettings(fmt::format(R"({{"adRevenueTableUrl": "{}"}})", server.Url("/table")));
        ASSERT_TRUE(WaitUntil([&] { return server.Requests().size() > asked; }));
        // The request has been seen, but its answer has yet to be handled. Checking at once could
        // pass on the cached table alone.
        Wait(1);
        EXPECT_THAT(ItemConstData::State().AdLTV_OneDay_Top_Dic["ZZ"], ElementsAre(1, 2)) << body;
    }
}

TEST_F(AdsTest, AppOpenAdsKeepToTheirRules) {
    LaunchWithInventory();
    OpenAdManager& openAds = OpenAdManager::Instance();
    // Refused because no run is finished, and the refusal does not use up the launch's one cold
    // start, which is shown further down.
    openAds.ShouldShowAPPOpen();
    BeAway(60);
    EXPECT_FALSE(CloseAd()) << "no run has been finished";

    // Lifts the block that a player's first game puts on these ads.
    OpenAdManager::SetIsFirstInGame(false);
    openAds.ShouldShowAPPOpen();
    EXPECT_TRUE(CloseAd()) << "the cold start";
    openAds.ShouldShowAPPOpen();
    EXPECT_FALSE(CloseAd()) << "a launch has one cold start";

    BeAway(60);
    EXPECT_FALSE(CloseAd()) << "the ad itself sent the app away";
    BeAway(5);
    EXPECT_FALSE(CloseAd()) << "too soon after that";
    BeAway(11);
    EXPECT_TRUE(CloseAd());
    BeAway(1);
    EXPECT_TRUE(CloseAd());

    board->current = WndName::gameplay;
    BeAway(60);
    EXPECT_FALSE(CloseAd()) << "a run is on";
}

TEST_F(AdsTest, RewardsAreGrantedAtOnceUpToAndroidsDailyLimit) {
    struct Requester : IAdRewarded {
        void OnAdRewarded(bool rewarded) override { rewards += rewarded; }
        int rewards = 0;
    };
    // Each case is the system, the ads already shown today, and the rewards expected. On Android
    // the 30th ad still pays and the next does not; iOS has no such limit.
    for (const auto& [os, shownToday, rewards] : {std::tuple(platform::Os::Android, 29, 1),
                                                  {platform::Os::Android, 30, 0},
                                                  {platform::Os::Ios, 30, 1}}) {
        // The system is read at launch, so it is set before it.
        options.os = os;
        Relaunch();
        DataManager::ADVSuccessNum.Set(shownToday);
        Requester requester;
        GlobalFunc::ShowRewardAd(AdType::Shield, requester);
        // There is no step after the request, so the reward has to be granted within the call
        // itself.
        EXPECT_EQ(requester.rewards, rewards) << shownToday;
    }
}

}  // namespace
}  // namespace fivelane
