/*
 * Decides what a song list holds. `RowsOfTab` puts a tab's rows together from marks, saved DIY
 * songs and the songs of `SongDataManager`, and `CellKindOf` later tells which cell shows a row.
 * Table songs are held as pointers, saved ones by value.
 */
#include "screens/songlist/SongRows.h"

#include <algorithm>

#include "core/mysongs/SavedSongs.h"

namespace fivelane {
namespace {

using Songs = std::vector<SongLevelData*>;

constexpr int HardLevel = 2, ExpertLevel = 3;

template <class Wanted>
Songs SongsWhere(Wanted wanted) {
    // A vector of this function's own, so erasing from it leaves the manager's list as it is.
    Songs songs = SongDataManager::Instance().GetAllItem();
    std::erase_if(songs, [&](const SongLevelData* song) { return !wanted(*song); });
    return songs;
}

Songs SongsOfTab(SongTab tab) {
    switch (tab) {
        case SongTab::All: return SongDataManager::Instance().SongLevelDataSortList;
        case SongTab::New: {
            Songs songs = SongsWhere([](auto& song) { return song.RightUpTag == SongLevelData::NewTag; });
            // Highest id first: 3, 12 and 7 become 12, 7 and 3.
            std::ranges::stable_sort(songs, std::greater(), &SongLevelData::SongId);
            return songs;
        }
        case SongTab::Hard: return SongsWhere([](auto& song) { return song.Hard == HardLevel; });
        case SongTab::Expert: return SongsWhere([](auto& song) { return song.Hard == ExpertLevel; });
        case SongTab::Favoritt: return SongsWhere([](auto& song) { return song.Fevorite(); });
    }
    // Reached only by a value outside the enum, which gets no songs.
    return {};
}

void AppendSavedDiySongs(SongRows& rows) {
    for (DIYData& record : SavedSongs::Cards()) rows.emplace_back(std::move(record));
}

}  // namespace

CellKind CellKindOf(const SongRow& row) {
    if (std::holds_alternative<SongLevelData*>(row)) return CellKind::Song;
    if (std::holds_alternative<DIYData>(row)) return CellKind::SavedDiy;
    if (std::holds_alternative<SongLevel>(row)) return CellKind::Title;
    // The other three types are ruled out by now, so `get` finds a mark.
    switch (std::get<RowMark>(row)) {
        case RowMark::DIYSong: return CellKind::DiyEntry;
        case RowMark::noresult: return CellKind::NoResult;
        case RowMark::most: return CellKind::Most;
        default: return CellKind::Car;
    }
}

SongRows RowsOfTab(SongTab tab) {
    SongRows rows;
    // On the Favourite tab the order is this row, the saved songs, then the favourites: two saved
    // and three favourites make six rows. New, Hard and Expert hold songs alone and can be empty.
    if (tab == SongTab::All || tab == SongTab::Favoritt) rows.emplace_back(RowMark::DIYSong);
    if (tab == SongTab::Favoritt) AppendSavedDiySongs(rows);
    const Songs songs = SongsOfTab(tab);
    rows.insert(rows.end(), songs.begin(), songs.end());
    return rows;
}

}  // namespace fivelane
