#pragma once

// What start-up decides from the device, the calendar and the player's progress.

#include <optional>
#include <vector>

namespace fivelane {

struct SongLevelData;

/// The device's memory class, 1 to 6, roughly in gigabytes; empty when the size is unknown or between two.
std::optional<int> MemoryTier(int megabytes);

/// How many times pictures may be halved on a screen this many pixels high.
int TextureLimit(int screenHeight);

/// Once a launch: notes the day of the first play, turns the cold start on from the next day, and clears
/// the ad counters on a new one.
void KeepDates(bool returning);

/// The song that a cold start plays: the first open one without crowns, else the first that lacks some,
/// else the one played last.
int ColdStartSongId(const std::vector<SongLevelData*>& sortedSongs);

}  // namespace fivelane
