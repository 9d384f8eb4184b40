// One keystroke in the song search over a table of 5,000 songs: every song's name and author are matched.

#include <benchmark/benchmark.h>

#include "core/tables/SongData.h"
#include "screens/search/SongSearch.h"
#include "session/Session.h"
#include "session/TempFolder.h"
#include "support/TestTables.h"

namespace fivelane {
namespace {

constexpr int Songs = 5000;

struct LargeCatalogue : Session {
    LargeCatalogue() {
        options.data = folder / "data";
        Launch();
        std::string table = "SongId;Name;Author\n";
        for (int id = 1; id <= Songs; ++id)
            table += fmt::format("{0};{1} Étude {0};Composer {0}\n", id, std::string(24, 'a'));
        TableSource::Install<TestTables>(TestTables::Texts{{"Tables/Test", std::move(table)}});
        SongDataManager::Instance().Reload("Test");
    }
    ~LargeCatalogue() { Quit(); }

    TempFolder folder;
};

/// Plain words, and patterns that would backtrack for hours in a backtracking engine.
constexpr const char* Typed[]{"a", "étude 4999", "(a*)*b", "(a|aa)+$"};

void SearchTyping(benchmark::State& state) {
    LargeCatalogue catalogue;
    const SongSearch search;
    const char* typed = Typed[state.range(0)];
    for ([[maybe_unused]] auto each : state) benchmark::DoNotOptimize(search.RowsFor(typed));
    state.SetLabel(typed);
}
BENCHMARK(SearchTyping)->DenseRange(0, std::size(Typed) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fivelane
