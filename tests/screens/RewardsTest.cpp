/*
 * Checks the diamonds a run earns, what crediting it changes in the save, and two rules applied
 * after a run: counting repeated finishes and picking the next song. The award and those two rules
 * are plain functions of their arguments. Crediting goes through the shared wallet and saved
 * values, so its runs build on each other and their order matters.
 */
#include <climits>

#include "core/save/DataManager.h"
#include "core/save/DiamondsManager.h"
#include "core/tables/SongData.h"
#include "screens/results/Rewards.h"
#include "support/LaunchTest.h"

namespace fivelane {
namespace {

TEST(DiamondAward, FollowsTheNotesTheCoinsAndTheBet) {
    // Full notes give 100, plus 10 coins, times a bet of 2: 220. A chart without notes pays its
    // coins alone, a negative bet pays 0, and a product too big for an int stops at INT_MAX.
    const std::pair<RunResult, int> cases[]{
        {{.notesTaken = 50, .notesInChart = 50, .coins = 10, .bet = 2}, 220},
        {{.notesTaken = 1, .notesInChart = 3}, 33},
        // The coins lose their fraction before the bet: 2 * (62.5 + 3).
        {{.notesTaken = 1, .notesInChart = 2, .coins = 3, .coinBonus = 0.25f, .bet = 2}, 131},
        {{.notesInChart = 0, .coins = 7}, 7},
        {{.coins = 7, .bet = -1}, 0},
        {{.coins = INT_MAX, .bet = 10}, INT_MAX},
    };
    for (const auto& [run, diamonds] : cases) EXPECT_EQ(DiamondAward(run, 100), diamonds);
}

using Crediting = LaunchTest;

TEST_F(Crediting, KeepsTheBestAndPaysOnlyForNewCrowns) {
    const SongLevelData song{.SongId = 7, .Reward = 100};
    DiamondsManager& wallet = DiamondsManager::Instance();
    wallet.SetDiamonds(0);

    EXPECT_TRUE(Credit({.score = 500, .crowns = 1}, song).newBest);
    // An equal score is not a new best, though the crowns of the same run still count.
    EXPECT_FALSE(Credit({.score = 500, .crowns = 3}, song).newBest);
    const Earnings last = Credit({.score = 9, .crowns = 2, .coins = 5, .extraReward = true}, song);
    // Two crowns against a best of three are nothing new, so only the 5 coins are paid; the first
    // two runs brought the other 200.
    EXPECT_EQ(last.diamonds, 5);
    EXPECT_EQ(wallet.Diamonds(), 205);
    EXPECT_EQ(song.ScoreNum(), 500);
    EXPECT_EQ(song.CrownNum(), 3);
    // The trophies grow by the crowns gained, 1 and then 2, not by the 6 crowns of all three runs.
    EXPECT_EQ(wallet.Trophy(), 3);
    EXPECT_EQ(DataManager::TempTrophyNumber.Get(), 3);
    EXPECT_EQ(DataManager::RecommendCarPlaySongNumber.Get(), 3);

    // The wallet already holds 205, so this sum would overflow if it were not capped.
    Credit({.coins = INT_MAX}, song);
    EXPECT_EQ(wallet.Diamonds(), INT_MAX);
}

TEST(AfterARun, OnlyTheThirdFinishInARowCounts) {
    std::map<int, int> streak;
    std::string earned;
    // Song 2 breaks the first pair. The count starts over after each third finish, so six more in
    // a row earn two marks.
    for (const int song : {1, 1, 2, 1, 1, 1, 1, 1, 1}) earned += CountSameSong(streak, song) ? '!' : '.';
    EXPECT_EQ(earned, ".....!..!");
}

TEST(AfterARun, TheNextSongPassesOverTiesAndWrapsRound) {
    SongLevelData first{.SortId = 1}, twin{.SortId = 1}, last{.SortId = 5};
    const std::vector songs{&first, &twin, &last};
    // The twin has the same SortId as the first song, so the next one is the first with a higher
    // SortId.
    EXPECT_EQ(SongAfter(songs, first), &last);
    EXPECT_EQ(SongAfter(songs, last), &first);
}

}  // namespace
}  // namespace fivelane
