#pragma once

// The songs of content/songs, each read, arranged and charted. Only recording them is left to do.

#include "bake/Oven.h"
#include "bake/chart/Designer.h"

namespace fivelane::bake {

struct Song {
    std::string name;  ///< The score's file name up to the first '-': the song's id, or "coin".
    Sheet sheet;
    std::string sources;  ///< The text of the score and of its style.
    Score score;
    Arrangement band;
};

struct ChartedSong : Song {
    Brief brief;
    Chart chart;
};

struct Catalogue {
    std::vector<ChartedSong> songs;  ///< By id, which is also their order in the song list.
    Song coin;
};

Catalogue ReadCatalogue(const Path& content);

/// The text of the song table.
std::string SongTable(const Catalogue& catalogue);

/// Recordings, charts and covers, named within their group. `musicCode` changes when the sound could.
std::vector<Recipe> SongRecipes(const Catalogue& catalogue, const std::string& musicCode);

}  // namespace fivelane::bake
