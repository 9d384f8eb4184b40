/*
 * Turns a finished run into diamonds, crowns and play counts, and works out what may follow it.
 * Credit is the one function here that writes to the save: it takes its figures from DiamondAward
 * and compares the run with the song's stored records. The other functions compute from their
 * arguments, though CountSameSong also updates the streak it is given.
 */
#include "screens/results/Rewards.h"

#include <algorithm>
#include <limits>

#include "core/save/DIYData.h"
#include "core/save/DataManager.h"
#include "core/save/DiamondsManager.h"
#include "core/tables/SongData.h"
#include "core/util/ItemConstData.h"

namespace fivelane {
namespace {

/// Drops the fraction, and holds the rest to what a balance can be.
int WholeAmount(double amount) {
    // The bound is applied before the cast because converting a double beyond int's range is
    // undefined.
    return amount > 0 ? static_cast<int>(std::min<double>(amount, std::numeric_limits<int>::max())) : 0;
}

void CountFinishedSong() {
    DataManager::PlayerAllPlaySongNumber.Add(1);
    DataManager::MileageToPlayCount.Add(1);
    DataManager::RecommendCarPlaySongNumber.Add(1);
    DataManager::CoinLevelPlayedNumber.Add(1);
}

}  // namespace

int DiamondAward(const RunResult& run, int songReward) {
    const float noteShare =
        run.notesInChart > 0 ? static_cast<float>(run.notesTaken) / static_cast<float>(run.notesInChart) : 0;
    const float gain = 1 + run.coinBonus;
    const float forNotes = noteShare * static_cast<float>(songReward) * gain;
    const float forCoins = std::trunc(gain * static_cast<float>(run.coins));
    return WholeAmount(run.bet * (forNotes + forCoins));
}

float Progress(const RunResult& run, const SongLevelData& song) {
    return song.SongTime > 0 ? Clamp01(static_cast<float>(run.seconds * 1000 / song.SongTime)) : 0;
}

Earnings Credit(const RunResult& run, const SongLevelData& song) {
    // Must come before the setters below: once the new score and crowns are stored, nothing would
    // count as gained. Two crowns on a song that holds one earn one trophy.
    const Earnings earned{.diamonds = DiamondAward(run, song.Reward),
                          .extraDiamonds = run.extraReward ? ExtraRewardDiamonds : 0,
                          .trophies = std::max(run.crowns - song.CrownNum(), 0),
                          .newBest = run.score > song.ScoreNum()};
    DiamondsManager& wallet = DiamondsManager::Instance();
    // A coin level ended early is credited here; it counts as the first song towards the next.
    if (song.SongId == SongLevelData::CoinLevelId) DataManager::CoinLevelPlayedNumber.Set(0);
    CountFinishedSong();
    if (earned.newBest) song.SetScoreNum(run.score);
    if (earned.trophies > 0) {
        wallet.SetTrophy(wallet.Trophy() + earned.trophies);
        DataManager::TempTrophyNumber.Add(earned.trophies);
        song.SetCrownNum(run.crowns);
    }
    if (song.diyType > 0) DIYData::SetDIYCup(run.crowns);
    // Added up as doubles, so a nearly full wallet stops at the int limit instead of overflowing.
    wallet.SetDiamonds(
        WholeAmount(static_cast<double>(wallet.Diamonds()) + earned.diamonds + earned.extraDiamonds));
    return earned;
}

bool CountSameSong(std::map<int, int>& streak, int songId) {
    const int finishes = streak[songId] + 1;
    // Clearing drops every other song, so only an unbroken row counts: finishing A, A, B leaves
    // just B with 1.
    streak.clear();
    if (finishes >= ItemConstData::PopFreeSongPlayNumber) return true;
    streak[songId] = finishes;
    return false;
}

SongLevelData* SongAfter(std::span<SongLevelData* const> sorted, const SongLevelData& played) {
    if (sorted.empty()) return nullptr;
    // Needs the list in ascending SortId order. With 10, 20 and 30, a played 20 gives 30, and a
    // played 30 wraps to 10. The played song itself need not be in the list.
    const auto next = std::ranges::upper_bound(sorted, played.SortId, {}, &SongLevelData::SortId);
    return next == sorted.end() ? sorted.front() : *next;
}

}  // namespace fivelane
