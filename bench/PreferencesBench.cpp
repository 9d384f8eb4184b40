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

/// What a save costs the writer: a frame's changes on the disk.
void PreferenceSave(benchmark::State& state) {
    FullStore store;
    int count = 0;
    for ([[maybe_unused]] auto each : state) {
        for (const char* key : {"Diamonds", "Trophies", "Mileage"}) store.preferences.SetInt(key, ++count);
        store.preferences.Flush();
    }
}
BENCHMARK(PreferenceSave)->Unit(benchmark::kMillisecond);

/// What reading the store costs a launch, for a player of two songs (100 keys) and a long-time one.
void PreferenceLaunch(benchmark::State& state) {
    const TempFolder folder;
    const auto file = folder / "preferences.db";
    {
        platform::Preferences preferences(file);
        for (int key = 0; key < state.range(0); ++key)
            preferences.SetInt(fmt::format("SongScore{}", key), key);
    }
    for ([[maybe_unused]] auto each : state)
        benchmark::DoNotOptimize(platform::Preferences(file).GetInt("SongScore1"));
}
BENCHMARK(PreferenceLaunch)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fivelane
