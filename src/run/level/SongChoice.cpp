/*
 * Filters the song list into candidates, keeping its order, and picks the next song from them.
 */
#include "run/level/SongChoice.h"

#include <algorithm>

namespace fivelane {
namespace {

using Songs = std::vector<SongLevelData*>;

Songs Where(std::span<SongLevelData* const> songs, const std::function<bool(const SongLevelData&)>& test) {
    Songs kept;
    for (SongLevelData* song : songs)
        if (test(*song)) kept.push_back(song);
    return kept;
}

Songs LockedBy(std::span<SongLevelData* const> songs, LOCKTYPE lock) {
    return Where(songs,
                 [&](const SongLevelData& song) { return !song.IsUnLock() && song.LockType() == lock; });
}

}  // namespace

SongLevelData* NextSong(std::span<SongLevelData* const> songs, int currentSortId, bool unlocked) {
    // Each later filter runs only if the choices are still empty.
    Songs choices = unlocked ? Songs{} : LockedBy(songs, LOCKTYPE::ADFREE);
    if (choices.empty() && !unlocked) choices = LockedBy(songs, LOCKTYPE::DIAMOND);
    if (choices.empty()) choices = Where(songs, &SongLevelData::IsUnLock);
    // Nothing matched, so the list's first song is taken whatever its lock.
    if (choices.empty()) return songs.empty() ? nullptr : songs.front();

    const auto later =
        std::ranges::find_if(choices, [&](auto* song) { return song->SortId > currentSortId; });
    // With choices of sort ids 2, 5 and 9, a current 5 gives 9, and 9 wraps round to 2. The search
    // follows list order, so this relies on a list sorted by SortId.
    return later != choices.end() ? *later : choices.front();
}

Songs FreeSongCandidates(std::span<SongLevelData* const> songs) {
    return Where(songs, [](const SongLevelData& song) { return song.FreeSong == 1 && !song.IsUnLock(); });
}

}  // namespace fivelane
