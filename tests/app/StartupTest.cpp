/*
 * Checks what the game decides as it opens, both by calling the rules directly and by launching
 * the whole game. The rule tests move the platform's clock, step once and call KeepDates again,
 * then read the saved state. The launch tests build on ReturningPlayer, whose set-up goes through
 * a first launch, so that a relaunch finds a player's data. They change the options, the settings
 * or the time zone before relaunching, and wait for results with a time limit, since answers and
 * texts come in while the game is running.
 */
#include <nlohmann/json.hpp>

#include <filesystem>

#include "app/Game.h"
#include "app/StartupRules.h"
#include "core/framework/Seams.h"
#include "core/save/DataManager.h"
#include "core/tables/SongData.h"
#include "core/util/ItemConstData.h"
#include "engine/Screen.h"
#include "engine/canvas/Probe.h"
#include "engine/render/Camera.h"
#include "platform/Files.h"
#include "run/level/MenuMusic.h"
#include "services/KeptAnswers.h"
#include "services/analytics/AnalyticHelper.h"
#include "support/BakedContent.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/TimeZone.h"
#include "ui/localization/LanguageManager.h"

namespace fivelane {
namespace {

TEST(Startup, SortsDevicesByMemoryAndScreen) {
    // An empty second value means no tier. The tiers do not meet: 1699 MB is tier 1 and 2048 is
    // tier 2, but 1700 has none, and neither has 5200.
    const std::pair<int, std::optional<int>> tiers[]{{0, {}},   {1699, 1}, {1700, {}}, {2048, 2}, {3072, 3},
                                                     {4096, 4}, {5000, 5}, {5200, {}}, {16384, 6}};
    for (const auto& [megabytes, tier] : tiers) EXPECT_EQ(MemoryTier(megabytes), tier) << megabytes;
    // The limit falls as the screen grows, down to 0 at 1920.
    EXPECT_EQ(TextureLimit(960), 2);
    EXPECT_EQ(TextureLimit(1280), 1);
    EXPECT_EQ(TextureLimit(1920), 0);
}

using StartupRules = ContentTest;

TEST_F(StartupRules, ANewDayTurnsTheColdStartOnAndClearsTheAdCounters) {
    // This call sets the day that the later ones are held against. The next call, on the same day,
    // must leave the counter at 5.
    KeepDates(false);
    DataManager::ADVSuccessNum.Set(5);
    KeepDates(true);
    EXPECT_FALSE(ItemConstData::State().m_OpenColdStart);
    EXPECT_EQ(DataManager::ADVSuccessNum.Get(), 5);

    CurrentPlatform().clock.Skip(24 * 3600);
    Step();
    KeepDates(true);
    EXPECT_TRUE(ItemConstData::State().m_OpenColdStart);
    EXPECT_EQ(DataManager::ADVSuccessNum.Get(), 0);
}

TEST_F(StartupRules, TheDayAfterTheFirstPlayIsReportedOnceAndColdStartsStay) {
    AnalyticHelper::Initialize();
    // The capture stays open over all the launches below, so the count is a running total: it must
    // reach 1 on the first and stay there.
    const LogCapture log;
    const auto reports = [&log] {
        const std::string text = log.Text();
        int count = 0;
        for (auto at = text.find("get_open_2nd"); at != std::string::npos;
             at = text.find("get_open_2nd", at + 1))
            ++count;
        return count;
    };
    KeepDates(false);
    // The days count from the launch before, not from the first play: the four launches fall 1, 1,
    // 2 and 366 days after it.
    const std::pair<int, const char*> launches[]{
        {1, "the next day"}, {0, "again that day"}, {1, "the day after"}, {364, "a year on"}};
    for (const auto& [daysLater, when] : launches) {
        CurrentPlatform().clock.Skip(daysLater * 24.0 * 3600);
        Step();
        KeepDates(true);
        EXPECT_TRUE(ItemConstData::State().m_OpenColdStart) << when;
        EXPECT_EQ(reports(), 1) << when;
    }
}

TEST_F(StartupRules, AColdStartPlaysTheOpenSongWithMostLeftToWin) {
    SongLevelData locked{.SongId = 1, .UnlockType = 1}, first{.SongId = 2}, second{.SongId = 3};
    const std::vector songs{&locked, &first, &second};
    first.SetCrownNum(2);
    // Song 1 has no crowns either but is locked, so it is passed over.
    EXPECT_EQ(ColdStartSongId(songs), 3);
    second.SetCrownNum(1);
    EXPECT_EQ(ColdStartSongId(songs), 2);
    for (const SongLevelData* song : {&first, &second}) song->SetCrownNum(3);
    // With all three crowns won on both open songs, the last song played is the choice. The
    // default stands in when none was played, or when it was the coin level.
    EXPECT_EQ(ColdStartSongId(songs), ItemConstData::DefaultSongId);
    LastPlaySongId.Set(3);
    EXPECT_EQ(ColdStartSongId(songs), 3);
    LastPlaySongId.Set(SongLevelData::CoinLevelId);
    EXPECT_EQ(ColdStartSongId(songs), ItemConstData::DefaultSongId);
}

class ReturningPlayer : public LaunchTest {
protected:
    ReturningPlayer() { onLaunch = StartGame; }

    void SetUp() override {
        Launch();
        // A relaunch before this value is saved would still be a first play.
        ASSERT_TRUE(WaitUntil([] { return DataManager::IsFirstPlayInst.Get() != 0; }));
    }

    // False when the button that enters a song cannot be pointed at within the time given.
    bool ReachesSongList(double seconds) {
        return WaitUntil([] { return Probe::PointOn("mBtnEnter").has_value(); }, seconds);
    }
};

TEST_F(ReturningPlayer, ReachesTheSongListAtOnceAndTheSplashGoes) {
    RelaunchWithSettings(R"({"device": {"memoryMb": 2048}})");
    EXPECT_TRUE(ReachesSongList(1));
    EXPECT_EQ(Screen::Quality().targetFrameRate, 30);
    // The product is the width in pixels that the camera draws: a screen 1024 wide would need a
    // scale of 0.5.
    EXPECT_FLOAT_EQ(Camera::AllLive().at(0)->renderScale * Screen::Size().x, 512);
    EXPECT_TRUE(WaitUntil([] { return !Scenes::Loaded("Splash"); }));
}

TEST_F(ReturningPlayer, IsNotHeldUpByDeadServersAndKeepsTheCountryOverABadAnswer) {
    LoopbackServer server;
    // The first answer sets the country, which is kept in capitals. The other two, a number and a
    // page that is not JSON, must leave it alone.
    for (const char* answer : {R"({"country": "de"})", R"({"country": 7})", "<html>"}) {
        server.Serve("/geolocation", {.body = answer});
        // Doubled braces come out of the formatting as single ones, so resourceUrl ends in {0}.
        RelaunchWithSettings(fmt::format(R"({{"geolocationUrl": "{}", "resourceUrl": "{}/{{0}}"}})",
                                         server.Url("/geolocation"), LoopbackServer::DeadUrl()));
        EXPECT_TRUE(ReachesSongList(20));
        EXPECT_TRUE(WaitUntil([] { return DataManager::CountryCodeByIp.Get() == "DE"; })) << answer;
    }
    // Within the bound as it comes, and half as long again in capitals, as each of its letters is.
    std::string longer = R"({"country": ")";
    while (longer.size() + 4 < MostKeptAnswerBytes) longer += "ɐ";
    // The letter takes two bytes and so does this ending. The last letter goes in at five bytes
    // below the bound or more, so the whole answer stays at least one byte under it.
    longer += "\"}";
    server.Serve("/geolocation", {.body = longer});
    Quit();
    const LogCapture log;
    Relaunch();
    // Either outcome ends the wait, the country changed or the answer refused, so the check below
    // does not come before the answer has been dealt with.
    EXPECT_TRUE(WaitUntil([&] {
        return DataManager::CountryCodeByIp.Get() != "DE" ||
               log.Text().find("geolocationUrl: refused") != std::string::npos;
    }));
    // A failure prints only the length, not the thousands of letters that may have been kept.
    EXPECT_TRUE(DataManager::CountryCodeByIp.Get() == "DE") << DataManager::CountryCodeByIp.Get().size();
    Quit();
}

/// The reminders that the device holds: title, text and the time on the wall clock here.
std::vector<std::string> Reminders(const std::filesystem::path& data) {
    std::vector<std::string> pending;
    // No file, or a file with no schedule, counts as no reminders.
    const auto schedule =
        nlohmann::json::parse(platform::ReadFile(data / "notifications.json").value_or("{}"));
    for (const auto& reminder : schedule.value("schedule", nlohmann::json::array())) {
        const std::chrono::sys_seconds fireTime{
            std::chrono::seconds(reminder.at("fireTime").get<std::int64_t>())};
        pending.push_back(fmt::format("{} | {} | {}", reminder.at("title").get<std::string>(),
                                      reminder.at("text").get<std::string>(),
                                      InTimeZone::WallClock(fireTime)));
    }
    return pending;
}

// A player who leaves a moment after the game has opened is reminded in their own words; one who leaves
// before even the texts' place is known is reminded once they come back and the texts are in.
TEST_F(ReturningPlayer, RemindersAreWordedInThePlayersLanguageFromTheFirstMoments) {
    const InTimeZone berlin("Europe/Berlin");
    LanguageManager::UseLanguage("German");
    const std::vector<std::string> worded{
        "Zeit für eine Mittagsrunde | Ein Song, fünf Spuren. Holst du alle drei Kronen? | 2027-03-13 12:00",
        "Das Neonlicht ist an | Dein Wagen wartet. Fahr heute Abend im Takt! | 2027-03-13 19:00"};
    // After 0.2 s the reminders have to be there on leaving. After no wait at all none may be, and
    // the pair comes with the second Background, once the texts are in.
    for (const auto& [away, madeAtOnce] : {std::pair{0.2, true}, {0.0, false}}) {
        SCOPED_TRACE(away);
        // The pair from the round before would otherwise pass for this one's. At ten in the
        // morning both noon and seven in the evening are still ahead.
        std::filesystem::remove(options.data / "notifications.json");
        options.date = platform::ParseLocalDate("2027-03-13T10:00");
        Relaunch();
        Wait(away);
        Background();
        EXPECT_EQ(Reminders(options.data), madeAtOnce ? worded : std::vector<std::string>{});
        Foreground();
        ASSERT_TRUE(WaitUntil([] { return Notices::Instance().HasTexts(); }));
        Background();
        EXPECT_EQ(Reminders(options.data), worded);
        Foreground();
    }
}

// The reminders that a launch in Tokyo left pending give way to a pair by London's clock at the first
// launch there; a player never has two of one kind.
TEST_F(ReturningPlayer, ATravellersRemindersFollowTheClockWhereTheyAre) {
    {
        // The zone holds as long as this object lives, so the block has to close before London's
        // begins.
        const InTimeZone tokyo("Asia/Tokyo");
        options.date = platform::ParseLocalDate("2027-03-13T08:00");
        Relaunch();
        Wait(1);
        Background();
        Foreground();
    }
    const InTimeZone london("Europe/London");
    // Noon and 19:00 in Tokyo are nine hours earlier in London in March, at 03:00 and 10:00. This
    // is the pair that has to go.
    ASSERT_THAT(Reminders(options.data), testing::ElementsAre(testing::EndsWith("2027-03-13 03:00"),
                                                              testing::EndsWith("2027-03-13 10:00")));
    options.date = platform::ParseLocalDate("2027-03-13T01:00");  // 10:00 in Tokyo
    Relaunch();
    Wait(1);
    // The second trip shows that leaving again replaces the pair and does not add to it.
    for (int trip = 0; trip < 2; ++trip) {
        Background();
        Foreground();
        EXPECT_THAT(Reminders(options.data), testing::ElementsAre(testing::EndsWith("2027-03-13 12:00"),
                                                                  testing::EndsWith("2027-03-13 19:00")));
    }
}

TEST_F(ReturningPlayer, ALocaleWithNoCountryLeavesTheCountryToTheNextSource) {
    // The first launch may have saved a country, which would hide what the next two do. The empty
    // locale must leave it empty, so that FR can still be taken after it.
    DataManager::PlayerCountry.Set("");
    RelaunchWithSettings(R"({"device": {"country": ""}})");
    ASSERT_TRUE(ReachesSongList(20));
    EXPECT_EQ(DataManager::PlayerCountry.Get(), "");
    RelaunchWithSettings(R"({"device": {"country": "FR"}})");
    ASSERT_TRUE(ReachesSongList(20));
    EXPECT_EQ(DataManager::PlayerCountry.Get(), "FR");
}

}  // namespace
}  // namespace fivelane
