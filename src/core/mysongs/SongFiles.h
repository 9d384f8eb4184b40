#pragma once

// The files that the game keeps for a song of the player's own, named after the song. Any thread.

#include <string>
#include <string_view>

namespace fivelane {

/// The file, in the charts folder, of the chart of the song `name`.
std::string ChartFileName(std::string_view name);
/// The file, in the data folder, of the stored analysis of the song `name`.
std::string AnalysisFileName(std::string_view name);

/// The file name under which a song's own file is kept: `name` and `extension` as they stand when the name
/// holds no "/" or NUL and the whole fits the file system. Otherwise the name without those, cut at a
/// character to fit, and followed by a digest of the whole name, so that no two names share a file. The
/// same name always gives the same file, in every release.
std::string SongFileName(std::string_view name, std::string_view extension);

}  // namespace fivelane
