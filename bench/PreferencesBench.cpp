#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/Preferences.h"
#include "session/TempFolder.h"

namespace fivelane {
namespace {

/// A long-time player's store.
struct FullStore {
    FullStore() {
        for (int song = 0; song < 2000; ++song) preferences.SetInt(fmt::format("SongScore{}", song), song);
        preferences.Flush();
    }

    TempFolder folder;
    platform::Preferences preferences{folder / "preferences.db"};
};

void PreferenceRead(benchmark::State& state) {
    const FullStore store;
    for ([[maybe_unused]] auto each : state)
        benchmark::DoNotOptimize(store.preferences.GetInt("SongScore1234"));
}
BENCHMARK(PreferenceRead);

/// What saving costs the frame.
void PreferenceCommit(benchmark::State& state) {
    FullStore store;
    int count = 0;
    for ([[maybe_unused]] auto each : state) {
        for (const char* key : {"Diamonds", "Trophies", "Mileage"}) store.preferences.SetInt(key, ++count);
        store.preferences.Commit();
    }
}
BENCHMARK(PreferenceCommit);

}  // namespace
}  // namespace fivelane
