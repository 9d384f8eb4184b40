// What a player types into the song search, over the shipped song table. An input that makes no valid
// pattern finds nothing; one that does lists each song at most once, then the popular ones.

#include <set>

#include "screens/search/SongSearch.h"
#include "support/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fivelane;
    fuzz::LaunchedWithContent();
    static const SongSearch search;
    static const std::set<const SongLevelData*> songs(SongDataManager::Instance().GetAllItem().begin(),
                                                      SongDataManager::Instance().GetAllItem().end());
    static const std::vector<SongLevelData*> popular = GetMostPopularList();
    fuzz::Require(!songs.empty(), "the song table is loaded");

    const std::optional<SongRows> rows = search.RowsFor(fuzz::AsText(data, size));
    if (!rows) return 0;
    const auto most = std::ranges::find_if(*rows, [](const SongRow& row) {
        const auto* mark = std::get_if<RowMark>(&row);
        return mark && *mark == RowMark::most;
    });
    fuzz::Require(most != rows->end() && std::ssize(popular) == rows->end() - most - 1,
                  "the popular songs end every result");
    std::set<const SongLevelData*> found;
    for (auto row = rows->begin(); row != most; ++row) {
        if (std::holds_alternative<RowMark>(*row)) continue;
        const auto* song = std::get<SongLevelData*>(*row);
        fuzz::Require(songs.contains(song) && found.insert(song).second, "a song of the table is found once");
    }
    return 0;
}
