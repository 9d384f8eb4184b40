// The real game playing its densest song at 540 x 960, in each of the worlds.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "PreparedRun.h"
#include "engine/gpu/State.h"
#include "pilot/Pilot.h"
#include "run/car/PlayerController.h"
#include "run/road/SpawSpline.h"

namespace fivelane {
namespace {

using Clock = std::chrono::steady_clock;

/// Pages the process has touched for the first time so far: a frame that asks the system for fresh memory
/// shows here long before it shows in the frame time of a quiet machine.
double PageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_minflt);
}

/// With drawing, the median should be 8 ms or less and 99 % under 16 ms, with next to no pages faulted in a
/// frame; without, a frame under 1 ms.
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
    const double faultsBefore = PageFaults();
    for ([[maybe_unused]] auto each : state)
        Pilot(run).DriveUntil([] { return !GameManager::Instance().IsPlaying; }, 400);
    run.onFrame = {};
    const double faults = PageFaults() - faultsBefore;
    if (!PlayerController::Instance()->isOver) return state.SkipWithError("the car crashed");

    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["worst_ms"] = frames.back();
    state.counters["faults_per_frame"] = faults / static_cast<double>(frames.size());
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
