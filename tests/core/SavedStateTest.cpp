/*
 * Checks what the game keeps between launches: song progress, the wallet, settings, dated counters
 * and a player's own songs. The tests write through the typed accessors and managers, then
 * relaunch or move the clock, and read back through the accessors or straight from the
 * preferences, which pins down key names and text formats. Others plant damaged text or use keys
 * of the wrong kind, and check the fallback values and the log.
 */
#include "core/save/DIYData.h"
#include "core/save/DataManager.h"
#include "core/save/DiamondsManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/SaveEvents.h"
#include "core/tables/SongData.h"
#include "core/util/GlobalFunc.h"
#include "core/util/ItemConstData.h"
#include "engine/Messages.h"
#include "support/LaunchTest.h"
#include "support/LogCapture.h"
#include "support/TestTables.h"

namespace fivelane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class SavedState : public LaunchTest {
protected:
    static platform::Preferences& Prefs() { return CurrentPlatform().preferences; }

    // The step after the skip gives the launch a frame in which to notice the new date.
    void PassDays(int days) {
        CurrentPlatform().clock.Skip(days * 24 * 3600.0);
        Step();
    }
};

TEST_F(SavedState, ProgressOutlivesTheLaunchUnderItsOwnKeys) {
    // The row can be const because its setters write to the preferences, under keys that end in
    // SongId, not to the row.
    const SongLevelData song{.SongId = 1001};
    song.SetIsUnLock(true);
    song.SetCrownNum(2);
    song.SetScoreNum(4200);
    song.SetFevorite(true);
    DiamondsManager::Instance().AddDiamonds(70);
    DataManager::ChangeTime.Set(-120);
    DataManager::Total_Ads_Revenue.Set(0.0125);
    DataManager::DailyAdShowedTime.Set(MakeDate(2027, 1, 31) + 13h);
    DataManager::State().PopRateUsTimesDuringThisRunning = 1;
    Relaunch();

    EXPECT_EQ(std::tuple(song.IsUnLock(), song.CrownNum(), song.ScoreNum(), song.Fevorite()),
              std::tuple(true, 2, 4200, true));
    EXPECT_EQ(DiamondsManager::Instance().Diamonds(), 70);
    EXPECT_EQ(DataManager::Total_Ads_Revenue.Get(), 0.0125);
    // Held in memory only, so a relaunch clears it.
    EXPECT_EQ(DataManager::State().PopRateUsTimesDuringThisRunning, 0);
    // A key need not match its accessor: ChangeTime is kept under MusicDelayTime. Renaming one
    // would lose the values already saved. The first element is spelled as a pair so that the
    // list's type can be deduced.
    for (const auto& [key, value] : {std::pair{"levelUnlocked1001", 1},
                                     {"crowns1001", 2},
                                     {"score1001", 4200},
                                     {"fevorite1001", 1},
                                     {"diamonds", 70},
                                     {"MusicDelayTime", -120}}) {
        EXPECT_EQ(Prefs().GetInt(key), value) << key;
    }
    // Dates are stored as month/day/year with a 12-hour clock, so 13:00 becomes 1:00:00 PM.
    EXPECT_EQ(Prefs().GetString("DailyAdShowedTime"), "1/31/2027 1:00:00 PM");
}

TEST_F(SavedState, DamagedValuesReadAsTheirDefaults) {
    for (const char* key :
         {"DailyAdShowedTime", "PopRateUsDateAndTimes", "Total_Ads_Revenue", "MusicDelayTime"}) {
        Prefs().SetString(key, "abc");
    }
    const LogCapture log;
    // Each accessor has its own fallback: the year 2000 for one date, 1970 for the other, 0 for
    // the numbers.
    EXPECT_EQ(DataManager::DailyAdShowedTime.Get(), MakeDate(2000, 1, 1));
    EXPECT_EQ(DataManager::PopRateUsDateAndTimes.Get().date, MakeDate(1970, 1, 1));
    EXPECT_EQ(DataManager::ChangeTime.Get(), 0);
    EXPECT_EQ(DataManager::Total_Ads_Revenue.Get(), 0);
    EXPECT_THAT(log.Text(), HasSubstr("Total_Ads_Revenue_001 GetString errorabc"));

    // The text is date#count, and an unreadable count reads as 0.
    Prefs().SetString("PopRateUsDateAndTimes", "1/2/2027#many");
    EXPECT_EQ(DataManager::PopRateUsDateAndTimes.Get().count, 0);
    // A comma is taken as the decimal point here.
    Prefs().SetString("Total_Ads_Revenue", "0,25");
    EXPECT_EQ(DataManager::Total_Ads_Revenue.Get(), 0.25);
}

TEST_F(SavedState, ANewDayClearsPerDayValuesButNotDatedCounts) {
    const auto& shown = DataManager::PopRateUsDateAndTimes;
    shown.Set(shown.Get().Raised());
    DataManager::RecommendCarPlaySongNumber.Add(3);
    EXPECT_TRUE(shown.Get().IsToday());
    EXPECT_EQ(DataManager::RecommendCarPlaySongNumber.Get(), 3);

    PassDays(1);
    EXPECT_FALSE(shown.Get().IsToday());
    EXPECT_EQ(DataManager::RecommendCarPlaySongNumber.Get(), 0);
    shown.Set(shown.Get().Raised());
    // Raising the count on a later day moves the date but carries on from the old count, 1 to 2,
    // whereas the car counter went back to 0 by itself.
    EXPECT_EQ(Prefs().GetString("PopRateUsDateAndTimes"), ShortDateText(Time::Calendar()) + "#2");
}

TEST_F(SavedState, RenderScaleFollowsMemoryAndTheQualitySwitch) {
    // Sets the memory before asking, since the scale and EffectSwitch both follow it; each check
    // of the switch belongs to the scale call just before it.
    const auto scale = [](int memory) {
        ItemConstData::State().PlyaerMemory = memory;
        return DataManager::RtCamera();
    };
    EXPECT_EQ(scale(4), 100) << "quality is on by default above 3 GB";
    // 3 GB gives 90 while the quality switch is untouched, but 100 once it has been switched on.
    EXPECT_EQ(scale(3), 90);
    EXPECT_FALSE(DataManager::EffectSwitch.Get());
    EXPECT_EQ(scale(0), 80);
    EXPECT_TRUE(DataManager::EffectSwitch.Get());

    DataManager::QuailtyAdjust.Set(false);
    // A braced list is evaluated left to right, so the second memory size is the one left in
    // force.
    EXPECT_THAT((std::array{scale(5), scale(6)}), ElementsAre(80, 90));
    DataManager::QuailtyAdjust.Set(true);
    EXPECT_THAT((std::array{scale(2), scale(3)}), ElementsAre(90, 100));
    EXPECT_FALSE(DataManager::EffectSwitch.Get());
}

TEST_F(SavedState, ARevenueThresholdIsReportedOnceADay) {
    ItemConstData::State().AdLTV_OneDay_Top_Dic["US"] = {0.5, 0.3};
    DataManager::PlayerCountry.Set("US");
    std::vector<std::string> reported;
    SaveEvents::Instance().revenueThresholdReached.Subscribe(
        NewObject(), [&](const std::string&, const std::string& revenue) { reported.push_back(revenue); });

    // 0.4 is past the second figure, yet is not reported. 0.6 passes the first, and 0.7 is silent
    // because it comes on the same day. After the new day exactly 0.5 counts as reached.
    for (const char* revenue : {"0.4", "0.6", "0.7"}) DataManager::PlayerRevenue.Set(revenue);
    PassDays(1);
    EXPECT_EQ(DataManager::PlayerRevenue.Get(), "0");
    DataManager::PlayerRevenue.Set("0.5");
    EXPECT_THAT(reported, ElementsAre("0.6", "0.5"));
}

TEST_F(SavedState, AKeyOfTheWrongKindIsRefused) {
    const LogCapture log;
    const std::size_t keysBefore = Prefs().All().size();
    // Each call pairs a key with a setter that does not fit: crowns is kept per level, diamonds is
    // a single whole number, and score wants its level as a number, not text. None may leave a key
    // behind.
    GameDataManager::SetInt(PrefsType::crowns, 3);
    GameDataManager::SetString(PrefsType::diamonds, "x");
    GameDataManager::SetIntPerLevelPrefs(PrefsType::score, "1001", 1);
    GameDataManager::SetIntPerLevelPrefs(PrefsType::diamonds, 1001, 1);
    EXPECT_EQ(Prefs().All().size(), keysBefore);
    EXPECT_THAT(log.Text(), HasSubstr("SetInt: PrefsType crowns missing in switch!"));

    // A read of the wrong kind has no common fallback: one key gives back the 7 passed in, the
    // others 0 and an empty string.
    EXPECT_EQ(GameDataManager::GetInt(PrefsType::levelUnlocked, 7), 7);
    EXPECT_EQ(GameDataManager::GetInt(PrefsType::fevorite, 9), 0);
    EXPECT_EQ(GameDataManager::GetString(PrefsType::diamonds, "x"), "");
}

TEST_F(SavedState, ATemporaryUnlockEndsAfterThreeRunsOrARealOne) {
    TableSource::Install<TestTables>(TestTables::Texts{{"Tables/SoundData_us", "SongId\n1\n2"}});
    GameDataManager::TemporaryUnlockLevel(1);
    for (int run = 0; run < 3; ++run) {
        EXPECT_TRUE(GameDataManager::IsLevelUnlockedTemporary(1));
        // Each call uses up one of three runs; the level is still open before the third and closed
        // after it.
        GameDataManager::AddPlayCounterForTemporaryUnlockLevel(1);
    }
    EXPECT_FALSE(GameDataManager::IsLevelUnlockedTemporary(1));

    GameDataManager::TemporaryUnlockLevel(2);
    GameDataManager::UnlockAllLevels();
    EXPECT_FALSE(GameDataManager::IsLevelUnlockedTemporary(2));
    EXPECT_EQ(std::pair(Prefs().GetInt("levelUnlocked2"), Prefs().GetInt("crowns2")), std::pair(1, 3));
}

TEST_F(SavedState, TheWalletStartsEmptyAndPaysOnlyWhatItHas) {
    std::vector<std::pair<int, int>> shown;
    // Listens before the wallet is first asked for, because making it already sends two messages.
    // The handler calls Instance() meanwhile, so that has to work while the wallet is being set
    // up.
    Messages::Listen(NewObject(), "UpdateResource", "UI", [&](const Message&) {
        shown.emplace_back(DiamondsManager::Instance().Diamonds(), DiamondsManager::Instance().Trophy());
    });
    DiamondsManager& wallet = DiamondsManager::Instance();
    EXPECT_THAT(shown, ElementsAre(std::pair(0, 0), std::pair(0, 0)));

    wallet.SetDiamonds(10);
    // A refused payment takes nothing: the 10 survive a price of 11, and paying 7 leaves 3.
    EXPECT_FALSE(GlobalFunc::PayCost(ECostType::Gem, 11));
    EXPECT_FALSE(GlobalFunc::PayCost(ECostType::Star, 1));
    EXPECT_TRUE(GlobalFunc::PayCost(ECostType::Gem, 7));
    EXPECT_EQ(shown.back().first, 3);

    GameDataManager::DeleteLocalPrefsAfterLogOut();
    EXPECT_EQ(shown.back().first, 0);
}

TEST_F(SavedState, ADIYSongKeepsItsRecordAndItsBestCup) {
    const DIYData written{"Mine", GlobalFunc::GetDIYSongId("Mine"), "/music/Mine.mp3", "Mine", 2002, 1};
    written.WriteToPresis();
    DIYData::SetDIYCup(3);  // no song is playing

    struct Playing : GameStatus {
        SongLevelData* PlayingSong() const override { return song; }
        SongLevelData* song = nullptr;
    };
    GameStatus::Install<Playing>().song = SongDataManager::Instance().CreatOneDIYData(written);
    DIYData::SetDIYCup(2);
    // The lower cup does not replace the 2 just stored.
    DIYData::SetDIYCup(1);
    Relaunch();

    DIYData read;
    read.GetFromPresis("Mine");
    EXPECT_EQ(std::tie(read.audioPath, read.sceneId, read.cup), std::tuple(written.audioPath, 2002, 2));
    // The object still holds Mine, so an unknown name has to overwrite it with defaults, not leave
    // it alone.
    read.GetFromPresis("Other");
    EXPECT_EQ(std::tie(read.audioPath, read.sceneId, read.cup), std::tuple("", 2002, 0));
}

TEST_F(SavedState, RatingOpensTheStoreOnlyWhenOneIsSet) {
    GlobalFunc::RateUs();
    // Without a store the rating is still recorded as done, though nothing opens.
    EXPECT_EQ(DataManager::RateUsIsAlready.Get(), 1);
    EXPECT_THAT(CurrentPlatform().activity.OpenedUrls(), testing::IsEmpty());

    RelaunchWithSettings(R"({"storeUrl": "https://store.example", "appId": "a.b"})");
    GlobalFunc::RateUs();
    EXPECT_THAT(CurrentPlatform().activity.OpenedUrls(),
                ElementsAre("https://store.example/store/apps/details?id=a.b"));
}

}  // namespace
}  // namespace fivelane
