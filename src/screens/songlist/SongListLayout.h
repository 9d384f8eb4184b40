#pragma once

// The looks of the song lists and their cells.

#include "screens/songlist/UIMainList.h"
#include "ui/kit/Node.h"

namespace fivelane {

/// A `UIMainList` with its scrolling list, which fills its parent: bind it, then call `InitData`.
kit::Node SongList(UIMainList::Pos pos, Edges padding = {theme::Margin, 0, theme::Margin, theme::Margin});

/// A `UISongItem` of this height, for use outside a list too.
kit::Node SongCard(float height);

/// One label for each difficulty, the easiest first.
kit::Nodes DifficultyMarks();

/// A `UISongPlayer`, to lie over the showroom. Give it a size.
kit::Node CarRow();

/// One template for each `CellKind`, in its order.
kit::Nodes SongCells(UIMainList::Pos pos);

void AddSongListBoard();

}  // namespace fivelane
