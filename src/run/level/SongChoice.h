#pragma once

// Which song comes next, and which may be given away. `songs` is the song list's, in its order.

#include <span>

#include "core/tables/SongData.h"

namespace fivelane {

/// The first suitable song behind `currentSortId`, wrapping round. With `unlocked` false, locked songs
/// are preferred: those for a video, then those for diamonds. Null only for an empty list.
SongLevelData* NextSong(std::span<SongLevelData* const> songs, int currentSortId, bool unlocked);

/// The locked songs that may be offered free.
std::vector<SongLevelData*> FreeSongCandidates(std::span<SongLevelData* const> songs);

}  // namespace fivelane
