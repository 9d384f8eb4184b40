// The real game playing its densest song at 540 x 960, in each of the worlds.

#include <benchmark/benchmark.h>

#include "PreparedRun.h"
#include "engine/gpu/State.h"
#include "pilot/Pilot.h"
#include "run/car/PlayerController.h"
#include "run/road/SpawSpline.h"

namespace fivelane {
namespace {

using Clock = std::chrono::steady_clock;

/// With drawing, the median should be 8 ms or less and 99 % under 16 ms; without, a frame under 1 ms.
void PlayDensestSong(benchmark::State& state, App::Drawing drawing) {
    const LevelScene& scene = LevelScenes[state.range()];
    state.SetLabel(std::string(scene.name));
    PreparedRun run(scene);
    run.drawing = drawing;
    GameManager::Instance().OnClickStartGameplay();
    run.WaitUntil([] { return GameManager::Instance().IsPlaying; });

    std::vector<double> frames;
    Clock::time_point last = Clock::now();
    run.onFrame = [&](double) {
        if (drawing == App::Drawing::On) gpu::Finish();
        const Clock::time_point start = std::exchange(last, Clock::now());
        frames.push_back(std::chrono::duration<double, std::milli>(last - start).count());
    };
    for ([[maybe_unused]] auto each : state)
        Pilot(run).DriveUntil([] { return !GameManager::Instance().IsPlaying; }, 400);
    run.onFrame = {};
    if (!PlayerController::Instance()->isOver) return state.SkipWithError("the car crashed");

    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["worst_ms"] = frames.back();
}

/// Laying and dressing the road at top speed, which should take under 100 ms.
void BuildRoad(benchmark::State& state) {
    const LevelScene& scene = LevelScenes[state.range()];
    state.SetLabel(std::string(scene.name));
    PreparedRun run(scene);
    PlayerController::Instance()->sf->followSpeed = 22;
    for ([[maybe_unused]] auto each : state) SpawSpline::Instance()->InitSpline();
}

void InEveryWorld(benchmark::internal::Benchmark* each) {
    each->DenseRange(0, LevelScenes.size() - 1)
        ->Iterations(1)
        ->UseRealTime()
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(PlayDensestSong, drawn, App::Drawing::On)->Apply(InEveryWorld);
BENCHMARK_CAPTURE(PlayDensestSong, logic, App::Drawing::Off)->Apply(InEveryWorld);
BENCHMARK(BuildRoad)->Apply(InEveryWorld);

}  // namespace
}  // namespace fivelane
