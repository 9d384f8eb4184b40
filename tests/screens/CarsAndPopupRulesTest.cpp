/*
 * Checks the order of cars, the colour a car wears, its skill text, and when rating, diamond song
 * and daily bonus popups are due. The popup tests write saved state directly, call the judging
 * function, then read the queue, list or counter that it changed. Dates are counted back from the
 * game's own calendar, so the day rules hold whatever day the tests run.
 */
#include <gmock/gmock.h>

#include "core/save/DataManager.h"
#include "core/save/DiamondsManager.h"
#include "core/save/GameDataManager.h"
#include "core/tables/CarData.h"
#include "core/tables/SongData.h"
#include "screens/cars/CarSkill.h"
#include "screens/cars/ColorData.h"
#include "screens/cars/DisplayCarManager.h"
#include "screens/popups/DailyBonusWnd.h"
#include "screens/popups/PopJudgements.h"
#include "screens/popups/RatePage.h"
#include "support/BakedContent.h"

namespace fivelane {
namespace {

using CarRules = ContentTest;
using PopupRules = ContentTest;

LocalTime DaysAgo(int days) { return Time::Calendar() - std::chrono::days(days); }

TEST_F(CarRules, UnlockedCarsComeFirstAndEqualsKeepTheirOrder) {
    // The locked car has the lowest SortId and still comes last, so the lock outweighs the sort.
    // The two cars with SortId 5 must come out in the order they went in.
    CarData locked{.CarId = 1, .SortId = 1, .CarLockType = 1}, late{.CarId = 2, .SortId = 9},
        first{.CarId = 3, .SortId = 5}, second{.CarId = 4, .SortId = 5};
    EXPECT_THAT(sortArray({&locked, &late, &first, &second}),
                testing::ElementsAre(&first, &second, &late, &locked));
}

TEST_F(CarRules, ACarWearsItsLastFreeColourUntilOneIsChosenAndUnlocksSurviveTheNextLaunch) {
    // The last 0 among the locks is at index 1, whose colour is 2. The fourth colour has no lock
    // entry and does not count as free.
    EXPECT_EQ(ColorData::Of({.Color = "4,2,6,7", .ColorLockType = "0,0,1"}).LastFreeColor(), 2);
    // The only free entry is at index 1, where there is no colour, so the answer is 0.
    EXPECT_EQ(ColorData::Of({.Color = "4", .ColorLockType = "1,0"}).LastFreeColor(), 0);

    CarColorTable::InitColorDic();
    EXPECT_EQ(CarColorTable::SelectedColor(3001), 3);
    CarColorTable::SelectColor(3001, 5);
    CarColorTable::Unlock(3001, 1);
    Relaunch();
    // The table has to be read in again after a launch; the choice and the unlock can then come
    // only from the save.
    CarColorTable::InitColorDic();
    EXPECT_EQ(CarColorTable::SelectedColor(3001), 5);
    EXPECT_FALSE(CarColorTable::IsUnlocked(3001, 0));
    EXPECT_TRUE(CarColorTable::IsUnlocked(3001, 1));
}

TEST_F(CarRules, ASkillShowsARoundAmount) {
    EXPECT_THAT(SkillText({.SkillType = CarData::ShieldSkill, .SkillNum = 2}), testing::EndsWith(" +2"));
    EXPECT_EQ(SkillText({.SkillType = CarData::ScoreSkill, .SkillNum = 0.15f}), "Score +15%");
    EXPECT_EQ(SkillText({.SkillType = CarData::TopSpeedSkill, .SkillNum = 1}), "Top speed");
}

TEST(Rating, WhichRatingsGoToTheStore) {
    // Each case is stars, Android or not, the remote rate, and whether the store opens. With rate
    // 2, five stars open it on Android but not elsewhere; off Android, rate 0 lets even one star
    // through.
    const std::tuple<int, bool, int, bool> cases[]{{4, true, 0, false}, {5, true, 2, true},
                                                   {1, false, 0, true}, {4, false, 1, false},
                                                   {5, false, 1, true}, {5, false, 2, false}};
    for (const auto& [stars, android, remoteRate, opens] : cases)
        EXPECT_EQ(RatingOpensStore(stars, android, remoteRate), opens) << stars << android << remoteRate;
}

TEST_F(PopupRules, TheRatingIsQueuedTwiceADayAtMostAndOnceALaunch) {
    PopWnd& host = Scenes::Persistent().AddChild("Host", false).Add<PopWnd>();
    const auto queues = [&](DatedCount shown) {
        DataManager::PopRateUsDateAndTimes.Set(shown);
        GlobalFunc::JudgePopRateUs();
        // Emptying the queue on each call keeps an earlier popup from passing for a new one.
        return !std::exchange(host.LevelPanelPopList, {}).empty();
    };
    EXPECT_TRUE(queues({DaysAgo(0), 1}));
    EXPECT_FALSE(queues({DaysAgo(0), 2}));
    // Five showings yesterday do not count against today. That this call still queues also shows
    // that queuing alone, as in the first call, does not use up the launch's turn.
    EXPECT_TRUE(queues({DaysAgo(1), 5}));
    DataManager::State().PopRateUsTimesDuringThisRunning = 1;
    EXPECT_FALSE(queues({}));
}

TEST_F(PopupRules, TheDiamondSongsOfferedAreLockedAndWithinReach) {
    DiamondsManager::Instance().SetDiamonds(0);
    GlobalFunc::JudgePopDiamondSong();
    // A reference to the manager's own list, so the second judging below shows through it.
    const auto& offered = SongDataManager::Instance().PopSongsDiamondSongList;
    for (const SongLevelData* song : offered) EXPECT_EQ(song->LockType(), LOCKTYPE::ADFREE);
    DiamondsManager::Instance().SetDiamonds(100000);
    GlobalFunc::JudgePopDiamondSong();
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front()->LockType(), LOCKTYPE::DIAMOND);
}

TEST_F(PopupRules, TheDailyStreakGoesOnOnlyFromYesterday) {
    // Each case is days since the last bonus, the count, the active day and the count afterwards.
    // Asking for the day also writes: a gap of two days or a full count of 5 resets the stored
    // count to 0 and gives day 1, while a bonus taken today gives -1 and leaves the count alone.
    const std::array<int, 4> cases[]{{0, 2, -1, 2}, {1, 2, 3, 2}, {1, 5, 1, 0}, {2, 2, 1, 0}};
    for (const auto& [daysAgo, count, day, countAfter] : cases) {
        GameDataManager::SetString(PrefsType::lastDailyBonusDateString, DateTimeText(DaysAgo(daysAgo)));
        GameDataManager::SetInt(PrefsType::dailyBonusCount, count);
        EXPECT_EQ(DailyBonusWnd::GetActiveDay(), day) << daysAgo;
        EXPECT_EQ(GameDataManager::GetInt(PrefsType::dailyBonusCount), countAfter) << daysAgo;
    }
}

}  // namespace
}  // namespace fivelane
