#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/songlist/SongRows.h"

namespace fivelane {

/// Up to six songs to try: the locked hot ones, then other locked ones, then the rest of the hot ones.
std::vector<SongLevelData*> GetMostPopularList();

/// Searches the song table as it stood when this was made.
class SongSearch {
public:
    SongSearch();

    /// The songs whose name or author matches any typed word, in any case, followed by the popular ones.
    /// Each word is a regular expression; empty when they do not make a valid one.
    std::optional<SongRows> RowsFor(std::string_view typed) const;

private:
    struct Entry {
        SongLevelData* song;
        std::string name, author;  // in lower case
    };

    std::vector<Entry> entries;
    std::vector<SongLevelData*> popular;
};

}  // namespace fivelane
