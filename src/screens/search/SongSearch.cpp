/*
 * Finds songs by name or author and supplies popular ones to go with them. The constructor takes
 * the popular list and lower-cased copies of the texts once, so RowsFor only has to match on each
 * call. It turns the typed text into one pattern and builds the rows from both lists.
 */
#include "screens/search/SongSearch.h"

#include <re2/re2.h>

#include <algorithm>

#include "engine/text/Utf8.h"

namespace fivelane {
namespace {

constexpr std::size_t PopularCount = 6;

// Makes alternatives of the words: " Red Car " becomes "red|car". Spaces alone give an empty
// pattern, which RowsFor takes as no search.
std::string PatternOf(std::string_view typed) {
    const std::size_t first = typed.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    std::string pattern = Utf8::ToLower(typed.substr(first, typed.find_last_not_of(' ') + 1 - first));
    std::ranges::replace_if(
        pattern, [](char each) { return each == ' ' || each == '\t'; }, '|');
    return pattern;
}

}  // namespace

std::vector<SongLevelData*> GetMostPopularList() {
    std::vector<SongLevelData*> popular;
    // Each pass adds to the same list until it is full, skipping songs already in it, so the order
    // of the passes is the order of preference.
    const auto take = [&popular](const std::vector<SongLevelData*>& songs, bool lockedOnly) {
        for (SongLevelData* song : songs) {
            if (popular.size() == PopularCount) return;
            if ((lockedOnly && song->IsUnLock()) || std::ranges::count(popular, song) > 0) continue;
            popular.push_back(song);
        }
    };
    const SongDataManager& table = SongDataManager::Instance();
    take(table.HotSongList, true);
    take(table.GetAllItem(), true);
    take(table.HotSongList, false);
    return popular;
}

SongSearch::SongSearch() : popular(GetMostPopularList()) {
    for (SongLevelData* song : SongDataManager::Instance().GetAllItem())
        entries.push_back({song, Utf8::ToLower(song->Name), Utf8::ToLower(song->Author)});
}

std::optional<SongRows> SongSearch::RowsFor(std::string_view typed) const {
    SongRows rows;
    if (const std::string pattern = PatternOf(typed); !pattern.empty()) {
        // Quiet keeps RE2 from logging an error for each half-typed pattern.
        RE2::Options options(RE2::Quiet);
        options.set_case_sensitive(false);  // lower-casing alone leaves the two Greek sigmas apart
        const RE2 expression(pattern, options);
        // A lone "(" ends here, which callers can tell apart from a valid search without matches.
        if (!expression.ok()) return std::nullopt;
        for (const Entry& entry : entries) {
            if (RE2::PartialMatch(entry.name, expression) || RE2::PartialMatch(entry.author, expression))
                rows.emplace_back(entry.song);
        }
        if (rows.empty()) rows.emplace_back(RowMark::noresult);
    }
    rows.emplace_back(RowMark::most);
    rows.insert(rows.end(), popular.begin(), popular.end());
    return rows;
}

}  // namespace fivelane
