#pragma once

// The songs of the player's own that have been played: their names, in the order first played, each with
// its record (`DIYData`), kept in the preference store. Main thread.

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/save/DIYData.h"

namespace fivelane::SavedSongs {

/// Oldest first. A removed song may have left an empty entry, and so does an empty list.
std::vector<std::string> Names();
/// Adds `name` at the end, once. A name with the control character U+001F, which the list cannot hold, is
/// left out with a log line; `SongNameOf` never gives one.
void Save(const std::string& name);
/// Takes off every entry of that name; a name with U+001F has none.
void Remove(const std::string& name);

/// The paths of the files of the saved songs, as the scan gives them.
std::set<std::string> Files();

/// Keeps each saved song with its file: one whose file `songOfFile` names otherwise now, as when another
/// file of its name has come or gone, takes that name, and its record goes with it; the name it leaves
/// keeps nothing (`DIYData::Forget`). Two saved songs of one file so become one, with the better results.
/// A song whose file is not named keeps its name. Paths are as the scan gives them.
using SongOfFile = std::unordered_map<std::string, std::string>;
void FollowFiles(const SongOfFile& songOfFile);

/// The records of the saved songs to show as cards, one a file, under the latest name each file had. A song
/// leaves the list only when its file is known to be gone, or it never had one: a file that the game may not
/// reach, or that the device cannot tell of just now, keeps its card, and playing it says why it cannot be
/// read. It asks the disk.
std::vector<DIYData> Cards();

}  // namespace fivelane::SavedSongs
