/*
 * Checks analytics events, the visit count, remote values, crash reports, reminders, the tracking
 * prompt and work posted to the main thread. The tests move the clock themselves and read events
 * back from local journals. A loopback server gives the answers of remote addresses, and small
 * fakes are swapped in through beforeServices, which must be set before the launch that uses them.
 * Saved data outlives a relaunch, and many tests use that to tell what was stored from what was
 * only in memory.
 */
#include <ctime>
#include <thread>

#include "core/save/DataManager.h"
#include "platform/Clock.h"
#include "services/KeptAnswers.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsEventExecutor.h"
#include "services/analytics/ATTManager.h"
#include "services/analytics/DeviceTypeChecker.h"
#include "services/analytics/VisitCounter.h"
#include "services/remoteconfig/RemoteData.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/TimeZone.h"

namespace fivelane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Key = RemoteData::Key;

TEST_F(ServicesTest, AppEventsCarryTheUserTypeAndKeepOnlyWideNumbersAsNumbers) {
    const Properties extra{{"new", true}, {"share", 0.5}};
    AnalyticHelper::SongEvent(Event_Type::PLAY, 1001, extra);
    // The song id goes out as text and the bool as "True"; only the double stays a number. The
    // user type "u" is 0 in the first launch and 1 in the next.
    EXPECT_THAT(NewLines("app"),
                ElementsAre(HasSubstr(R"({"sid":"1001","new":"True","share":0.5,"u":"0"})")));
    Relaunch();
    AnalyticHelper::FireEvent(Event_Type::show_main);
    EXPECT_THAT(NewLines("app"), ElementsAre(HasSubstr(R"({"u":"1"})")));
}

TEST_F(ServicesTest, AVisitEndsWithHalfAnHourAway) {
    const auto visits = [] { return Store::Read("session_id", 0); };
    BeAway(29 * 60);
    EXPECT_EQ(visits(), 0);
    // The two absences of 29 and 31 minutes are not added up; only the second is long enough by
    // itself.
    BeAway(31 * 60);
    EXPECT_EQ(visits(), 1);
    Relaunch();
    VisitCounter::Instance().GameStart();
    BeAway(31 * 60);
    // The count goes on from the saved 1. Neither the launch nor GameStart raised it, only the
    // long absence did.
    EXPECT_EQ(visits(), 2);
}

TEST_F(ServicesTest, FirstTimeEventsAreSentOnceAndLeftOutCountriesSendNone) {
    EXPECT_THAT(NewEvents("product"), ElementsAre("device_active", "user_set_once", "user_set_once",
                                                  "user_set", "game_start", "app_install", "app_start"));
    Relaunch();
    EXPECT_THAT(NewEvents("product"), Not(Contains("device_active")));

    DataManager::PlayerCountry.Set("TR");
    AnalyticDataHelper::SetPageShow("main");
    AnalyticDataHelper::SetUserProperty(UserProperty::diamond, 5);
    // For this country the page event is dropped, while the user property is still sent.
    EXPECT_THAT(NewEvents("product"), ElementsAre("user_set"));
}

TEST_F(ServicesTest, TheRemoteSwitchStopsTrackingFromTheNextLaunch) {
    LoopbackServer server;
    server.Serve("/switch", {"0"});
    RelaunchWithSettings(fmt::format(R"({{"trackingSwitchUrl": "{}"}})", server.Url("/switch")));
    ASSERT_TRUE(WaitUntil([] { return Store::Read("Analytic_Data_Helper", 1) == 0; }));
    // The switch is already saved as off, yet this launch goes on tracking, so one session is not
    // cut in two.
    EXPECT_TRUE(AnalyticDataHelper::OpenTrack());
    // Quitting comes before the journals are skipped, so that whatever the old session writes at
    // its end is not taken for an event of the next one.
    Quit();
    SkipJournals();
    Relaunch();
    // Leaves time for late events, which would otherwise slip past the check.
    Wait(2);
    EXPECT_THAT(NewEvents("product"), IsEmpty());
}

TEST_F(ServicesTest, KeysAndTokensNeverReachTheLog) {
    // The running session is ended first, so the capture holds only the launch that has the marked
    // keys.
    Quit();
    const LogCapture log;
    RelaunchWithSettings(fmt::format(R"({{"adKey": "s3cret", "productAnalyticsAppId": "s3cret",
        "crashReportAppId": "s3cret", "adRevenueTableUrl": "{0}", "remoteConfigUrl": "{0}"}})",
                                     LoopbackServer::DeadUrl() + "/?token=s3cret"));
    StartCrashReports();
    Faults::Report("a test");
    // The fault reported above is intended and is declared to the fixture as such.
    expectedFaults = 1;
    Wait(2);
    // The log is read after quitting, so that what is written on the way out is searched too.
    Quit();
    // Proves that the failing fetch did write to the log; without it the next check could pass on
    // a log that never mentioned the address.
    EXPECT_THAT(log.Text(), HasSubstr("Fetch failed"));
    EXPECT_THAT(log.Text(), Not(HasSubstr("s3cret")));
    EXPECT_THAT(NewLines("crashes"), ElementsAre(HasSubstr("a test")));
}

TEST_F(ServicesTest, RemoteValuesAreFetchedAndThenReadFromTheCache) {
    LoopbackServer server;
    // One answer with good and bad entries. An unknown key is passed over, 4294967298 is 2^32 + 2
    // and reads back as 2, a word where a number belongs leaves 1, and "3|5" is split into two
    // numbers.
    server.Serve("/config", {R"({"Unknown": 1, "FreeSongs_PlayCount": 7, "Rate": 4294967298, "0": 1,
                                 "FreeCarNumber": "many", "Revive_Text": "3|5"})"});
    RelaunchWithSettings(fmt::format(R"({{"remoteConfigUrl": "{}"}})", server.Url("/config")));
    ASSERT_TRUE(WaitUntil([] { return RemoteData::GetInt(Key::FreeSongs_PlayCount) == 7; }));

    // From here on the server gives no usable answer, so the values below come from the cache, or
    // from the defaults for keys that were never sent.
    server.Serve("/config", {"[garbage"});
    Relaunch();
    EXPECT_EQ(RemoteData::GetInt(Key::FreeSongs_PlayCount), 7);
    // One request came from the first launch and two from this one, the second being the repeat.
    // The wait after it gives a fourth the chance to show up.
    ASSERT_TRUE(WaitUntil([&] { return server.Requests().size() == 3; }));
    Wait(1);
    EXPECT_EQ(server.Requests().size(), 3) << "an empty answer is asked for once more, and only once";
    EXPECT_EQ(RemoteData::GetInt(Key::Rate), 2);
    EXPECT_EQ(RemoteData::GetInt(Key::FreeCarNumber), 1);
    EXPECT_EQ(RemoteData::GetInt(Key::Ad_Show_PlayTime), 90);
    EXPECT_THAT(RemoteData::GetFloatArray(Key::Revive_Text), ElementsAre(3, 5));
}

TEST_F(ServicesTest, RemoteTextsAreKeptWithinTheBoundOfOneAnswerAcrossFetches) {
    LoopbackServer server;
    // Measured before any fetch, so it is the size of the built-in text that an untouched key must
    // still have at the end.
    const std::size_t defaultTime = RemoteData::GetString(Key::Xmas_Over_Time)->size();
    const auto textBytes = [] {
        return std::pair(RemoteData::GetString(Key::Revive_Text)->size(),
                         RemoteData::GetString(Key::Xmas_Over_Time)->size());
    };
    const std::string twoHundredKb(200 << 10, 'x'), wholeBound(MostKeptAnswerBytes, 'x');
    // The rate sent names the answer, and the rate kept tells whether it was merged. The fetches
    // depend on their order: the second is over the bound only because the first text is still
    // kept.
    const struct {
        int sentRate, keptRate;
        std::string answer;
        std::pair<std::size_t, std::size_t> keptTexts;
    } fetches[] = {
        {1, 1, fmt::format(R"({{"Rate": 1, "Revive_Text": "{}"}})", twoHundredKb), {200 << 10, defaultTime}},
        // With the text before it, its own would keep 400 KB; its number is taken all the same.
        {2,
         2,
         fmt::format(R"({{"Rate": 2, "Xmas_Over_Time": "{}"}})", twoHundredKb),
         {200 << 10, defaultTime}},
        // Two texts of 256 KB: the answer is refused whole.
        {3,
         2,
         fmt::format(R"({{"Rate": 3, "Revive_Text": "{0}", "Xmas_Over_Time": "{0}"}})", wholeBound),
         {200 << 10, defaultTime}},
    };
    for (const auto& fetch : fetches) {
        SCOPED_TRACE(fetch.sentRate);
        const auto expectKept = [&](std::string_view when) {
            EXPECT_EQ(RemoteData::GetInt(Key::Rate), fetch.keptRate) << when;
            EXPECT_EQ(textBytes(), fetch.keptTexts) << when;
        };
        server.Serve("/config", {fetch.answer});
        {
            // The session before is closed outside the capture, so a failure logged by it cannot
            // end the wait below too early.
            Quit();
            const LogCapture log;
            RelaunchWithSettings(fmt::format(R"({{"remoteConfigUrl": "{}"}})", server.Url("/config")));
            EXPECT_TRUE(WaitUntil([&] {
                // An answer ends in one of two ways: its rate arrives, or a failure is logged.
                // Waiting for the rate alone would run out of time on the refused answer.
                return RemoteData::GetInt(Key::Rate) == fetch.sentRate ||
                       log.Text().find("Fetch failed") != std::string::npos;
            }));
            expectKept("as merged");
            Quit();
        }
        // These settings name no address, so the values can come only from what the last launch
        // saved.
        RelaunchWithSettings("{}");
        expectKept("as the next launch reads them back");
    }
}

TEST_F(ServicesTest, MissingDependenciesDropAppEventsWhateverAnswersComeLater) {
    struct Broken : platform::RemoteConfigService {
        void CheckDependencies(Answer answer) override {
            // The first answer comes from another thread and is joined, so it is certain to be
            // given before the contradicting one. The first has to stand.
            std::jthread([&] { answer(false); }).join();
            answer(true);
        }
        void RepairDependencies(std::function<void()> done) override { done(); }
        // With dependencies that failed, no fetch may be started at all.
        void Fetch() override { FAIL(); }
        FetchStatus Status() override { return FetchStatus::Pending; }
        std::string FailureReason() const override { return {}; }
        void Activate() override {}
        const std::map<std::string, std::string>& Values() const override { return none; }
        std::map<std::string, std::string> none;
    };
    beforeServices = [] { OutsideServices().remoteConfig = std::make_unique<Broken>(); };
    Relaunch();
    Step(2);
    AnalyticHelper::FireEvent(Event_Type::show_main);
    EXPECT_EQ(CloudServices::Instance().serviceStatus, ServiceStatus::FAILED);
    EXPECT_THAT(NewEvents("app"), IsEmpty());
}

TEST_F(ServicesTest, RemindersAreRenewedOnceDeliveredAndNeverDoubledByARestart) {
    using namespace std::chrono;
    const auto pending = [] {
        int count = 0;
        // Counts which of the ids 1 to 9 are still scheduled.
        for (int id = 1; id < 10; ++id) {
            count +=
                OutsideServices().notifications->StatusOf(id) == platform::Notifications::Status::Scheduled;
        }
        return count;
    };
    const auto secondsUntil = [](hours hour) {
        // Counts from last midnight, so an hour above 24 falls on the next day. The result is
        // negative once the hour has passed, and the test therefore moves through the day in
        // order.
        return duration<double>(DateOf(Time::Calendar()) + hour - Time::Calendar()).count();
    };
    BeAway(secondsUntil(hours(11)));
    Relaunch();
    Step();
    BeAway(1);
    // The game was away until 11:00 and then started anew. Two pending, not four, shows that the
    // launch did not schedule a second pair.
    EXPECT_EQ(pending(), 2);

    // One second past noon the first reminder is delivered and the evening one is left.
    CurrentPlatform().clock.Skip(secondsUntil(hours(12)) + 1);
    Step();
    EXPECT_EQ(pending(), 1);
    // This is 11:00 on the following day, when both of the day before are gone, so two pending
    // means that both were renewed.
    BeAway(secondsUntil(hours(24 + 11)));
    EXPECT_EQ(pending(), 2);
}

/// Keeps what it is asked to schedule. Every reminder that it gave out is pending.
struct ScheduleRecorder : platform::Notifications {
    explicit ScheduleRecorder(int firstId) : firstId(firstId) {}
    void RegisterChannel(const platform::NotificationChannel&) override {}
    int Send(platform::Notification notification) override {
        sent.push_back(notification);
        // Ids run on from firstId in order of sending, which is what StatusOf relies on to
        // recognise its own.
        return firstId + static_cast<int>(sent.size()) - 1;
    }
    void Cancel(int) override {}
    Status StatusOf(int id) const override {
        return id >= firstId && id < firstId + std::ssize(sent) ? Status::Scheduled : Status::Idle;
    }
    std::vector<platform::Notification> TakeReceived() override { return {}; }
    bool OpenedFromNotification() const override { return false; }

    int firstId;
    std::vector<platform::Notification> sent;
};

TEST_F(ServicesTest, RemindersKeepTheirHoursOnTheDaysThatTheClocksChange) {
    using namespace std::chrono;
    struct Change {
        const char* zone;
        year_month_day day;  // when the clocks go forward or back
    };
    const Change changes[] = {{"Europe/Berlin", 2027y / 3 / 28},    {"Europe/Berlin", 2027y / 10 / 31},
                              {"America/New_York", 2027y / 3 / 14}, {"America/New_York", 2027y / 11 / 7},
                              {"Australia/Sydney", 2027y / 4 / 4},  {"Australia/Sydney", 2027y / 10 / 3}};
    int nextId = 1000;
    for (const Change& change : changes) {
        const InTimeZone zone(change.zone);
        const std::string date =
            fmt::format("{}-{:02}-{:02}", static_cast<int>(change.day.year()),
                        static_cast<unsigned>(change.day.month()), static_cast<unsigned>(change.day.day()));
        // Taking 1 from the day number gives a true date only because none of the changes falls on
        // the first of a month.
        const std::string eveningBefore = fmt::format(
            "{}-{:02}-{:02}T21:00", static_cast<int>(change.day.year()),
            static_cast<unsigned>(change.day.month()), static_cast<unsigned>(change.day.day()) - 1);
        // Both launches come before the clocks change, one on the previous day and one in the same
        // night. By 21:00 that day's noon and evening have passed, so both starts must lead to the
        // same two times.
        for (const std::string& launched : {eveningBefore, date + "T00:30"}) {
            ScheduleRecorder* recorder = nullptr;
            beforeServices = [&recorder, &nextId] {
                // Every recorder gets its own range of ids, so one remembered from an earlier
                // launch reads as idle and cannot pass for a pending reminder.
                auto made = std::make_unique<ScheduleRecorder>(nextId += 100);
                // The services take ownership next; the bare pointer is kept to read what was
                // sent.
                recorder = made.get();
                OutsideServices().notifications = std::move(made);
            };
            options.date = platform::ParseLocalDate(launched);
            Relaunch();
            BeAway(1);
            std::vector<std::string> fireTimes;
            for (const platform::Notification& sent : recorder->sent)
                fireTimes.push_back(InTimeZone::WallClock(sent.fireTime));
            // Adding twelve hours of elapsed time to midnight would give 13:00 on the day the
            // clocks go forward and 11:00 on the day they go back, so the hours have to be worked
            // out as local time.
            EXPECT_THAT(fireTimes, ElementsAre(date + " 12:00", date + " 19:00"))
                << change.zone << ", launched at " << launched;
        }
    }
}

TEST_F(ServicesTest, ConsentIsAskedForOnceADay) {
    RelaunchWithSettings(R"({"trackingConsent": {"needed": true, "answer": 2}})");
    ATTManager::ShowPopMessage();
    ATTManager::ShowPopMessage();
    // Two calls on one day bring a single prompt. The answer 2 from the settings counts as a
    // refusal.
    EXPECT_THAT(NewEvents("app"), ElementsAre("idfa_show", "btn_allow_failed"));
}

TEST_F(ServicesTest, OnlyThePromptsFirstAnswerCounts) {
    struct Stuttering : platform::TrackingConsent {
        bool IsNeeded() const override { return true; }
        Status Current() const override { return Status::NotDetermined; }
        void Request(std::function<void(const std::string&)> answer) override {
            // The 3 is consent and the 2 a refusal. If the second answer were taken as well, a
            // failed event would follow and the saved result would change.
            answer("3");
            answer("2");
        }
    };
    beforeServices = [] { OutsideServices().trackingConsent = std::make_unique<Stuttering>(); };
    Relaunch();
    SkipJournals();
    ATTManager::ShowPopMessage();
    EXPECT_THAT(NewEvents("app"), ElementsAre("idfa_show", "btn_allow_success"));
    EXPECT_EQ(DataManager::ATTResult.Get(), 1);
}

TEST_F(ServicesTest, PostedActionsRunInOrderOnTheMainThread) {
    const auto executor = AdsEventExecutor::Initialize();
    std::string ran;
    std::jthread([&] {
        executor->ExecuteInUpdate([&] { ran += 'a'; });
        // Posts from inside a posted action. The new one has to wait for the next update, or an
        // action that keeps posting itself would never let the frame end.
        executor->ExecuteInUpdate([&] { executor->ExecuteInUpdate([&] { ran += 'c'; }); });
        executor->ExecuteInUpdate([&] { ran += 'b'; });
    }).join();
    Step();
    EXPECT_EQ(ran, "ab");
    Step();
    EXPECT_EQ(ran, "abc");
}

TEST(DeviceType, GoesByShapeThenSize) {
    EXPECT_EQ(DeviceTypeChecker::GetDeviceType(1080, 1920, 400), ENUM_Device_Type::Phone);
    // The diagonal is 2560 pixels, or about 9.7 inches at 264 per inch, and the sides are 4 to 3.
    EXPECT_EQ(DeviceTypeChecker::GetDeviceType(1536, 2048, 264), ENUM_Device_Type::Pad);
    // The density is 0 here, so no size can be worked out, and the long shape has to settle it.
    EXPECT_EQ(DeviceTypeChecker::GetDeviceType(1080, 2340, 0), ENUM_Device_Type::Phone);
}

}  // namespace
}  // namespace fivelane
