#pragma once

// What a run earns, and what is offered after it.

#include <map>
#include <span>

#include "core/save/Stored.h"

namespace fivelane {

struct SongLevelData;

/// For a mileage that passes every platform of the end road.
inline constexpr int ExtraRewardDiamonds = 200;

/// Clicks on the next-song button, and free songs given, since install.
inline constexpr Stored<int> NextSongGuideNumber{"NextSongGuideNumber"}, FreeSongNumber{"FreeSongNumber"};

/// How a run ended.
struct RunResult {
    int score = 0;  ///< with the car's bonus
    int crowns = 0;
    int notesTaken = 0, notesInChart = 0;
    int coins = 0;
    float coinBonus = 0;  ///< the car's, as a fraction on top
    float bet = 1;        ///< the end road's multiplier
    bool extraReward = false;
    double seconds = 0;  ///< on the run's clock
};

/// What crediting a run changed.
struct Earnings {
    int diamonds = 0;  ///< without `extraDiamonds`
    int extraDiamonds = 0;
    int trophies = 0;
    bool newBest = false;
};

/// `songReward` is what taking every note is worth. Never negative.
int DiamondAward(const RunResult& run, int songReward);

/// How much of the song was driven, 0 to 1.
float Progress(const RunResult& run, const SongLevelData& song);

/// Stores the best score, the crowns, the wallet and the play counters. All of it is written before this
/// returns, and so is saved together with the rest of the frame or not at all.
Earnings Credit(const RunResult& run, const SongLevelData& song);

/// Counts a finish of `songId` in `streak`. True for the third in a row, which starts the count again.
bool CountSameSong(std::map<int, int>& streak, int songId);

/// The first of `sorted` behind `played`, locked or not, wrapping round. Null for an empty list.
SongLevelData* SongAfter(std::span<SongLevelData* const> sorted, const SongLevelData& played);

}  // namespace fivelane
