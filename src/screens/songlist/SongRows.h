#pragma once

// What a song list can hold, and which rows each tab has.

#include <variant>
#include <vector>

#include "core/save/DIYData.h"
#include "core/tables/SongData.h"

namespace fivelane {

/// The rows that carry no data.
enum class RowMark { DIYSong, noresult, most, UISongPlayer };

using SongRow = std::variant<RowMark, SongLevelData*, DIYData, SongLevel>;
using SongRows = std::vector<SongRow>;

/// The cell that shows a row; its number among a list's cell templates.
enum class CellKind { DiyEntry, Song, SavedDiy, Title, Most, NoResult, Car };

CellKind CellKindOf(const SongRow& row);

/// In the order of the tab row.
enum class SongTab { All, New, Hard, Expert, Favoritt };

/// The Favourite tab also forgets the saved DIY songs whose audio file is gone.
SongRows RowsOfTab(SongTab tab);

}  // namespace fivelane
