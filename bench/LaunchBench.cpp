// How long a returning player waits after launching the game, on the real clock: the time until the song list
// answers a tap. It should be 1.5 s or less.

#include <benchmark/benchmark.h>

#include "TimedLaunch.h"
#include "app/Game.h"
#include "app/StartupRules.h"
#include "core/save/DataManager.h"
#include "engine/canvas/Probe.h"

namespace fivelane {
namespace {

using Clock = std::chrono::steady_clock;

void ReturningLaunch(benchmark::State& state) {
    // A player who has played before, earlier today: a later day would start a song by itself.
    TimedLaunch game([] {
        KeepDates(false);
        DataManager::IsFirstPlayInst.Set(1);
        StartGame();
    });
    game.onFrame = {};
    while (!Probe::PointOn("freePlayBtn")) game.Step();
    game.onLaunch = StartGame;

    for ([[maybe_unused]] auto each : state) {
        game.Quit();
        const Clock::time_point start = Clock::now();
        game.Launch();
        while (!Probe::PointOn("freePlayBtn")) game.Step();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(ReturningLaunch)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace
}  // namespace fivelane
