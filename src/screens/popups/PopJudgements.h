#pragma once

// The rules for popups that nobody asked for. The popup host shows none of these kinds from its queues, so
// no board consults them at present.

#include "screens/popups/PopWnd.h"

namespace fivelane::GlobalFunc {

/// Queues the rating page: at most once a launch, and never for a player who has rated.
void JudgePopRateUs();

/// Cars are never recommended.
constexpr bool RecommendRequirement(int /*needPlayNumber*/) { return false; }
void JudgePopRecommendCar(PopWnd::PopPosition position, int needPlayNumber);

/// Once a day and a launch, fills `SongDataManager::PopSongsDiamondSongList` with locked songs: those that
/// the player can afford, then those that an ad unlocks.
void JudgePopDiamondSong();

}  // namespace fivelane::GlobalFunc
