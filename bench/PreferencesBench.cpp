#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <optional>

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

/// A player's store of `keys` values.
std::unique_ptr<TempFolder> StoreOf(std::int64_t keys) {
    auto folder = std::make_unique<TempFolder>();
    platform::Preferences preferences(*folder / "preferences.db");
    for (int key = 0; key < keys; ++key) preferences.SetInt(fmt::format("SongScore{}", key), key);
    return folder;
}

/// What a launch waits for to read the store, for a player of two songs (100 keys) and a long-time one.
void PreferenceLaunch(benchmark::State& state) {
    const auto folder = StoreOf(state.range(0));
    for ([[maybe_unused]] auto each : state) {
        std::optional<platform::Preferences> launched(std::in_place, *folder / "preferences.db");
        benchmark::DoNotOptimize(launched->GetInt("SongScore1"));
        state.PauseTiming();
        launched.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(PreferenceLaunch)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

/// The same, with what the writer then does before it is idle, until the store is closed.
void PreferenceLaunchAndClose(benchmark::State& state) {
    const auto folder = StoreOf(state.range(0));
    for ([[maybe_unused]] auto each : state)
        benchmark::DoNotOptimize(platform::Preferences(*folder / "preferences.db").GetInt("SongScore1"));
}
BENCHMARK(PreferenceLaunchAndClose)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fivelane
