// How long 500 frames of a level take while each puts a note on it for 2 s: through the run's item pool,
// and by making and destroying each copy.

#include <benchmark/benchmark.h>

#include "PreparedRun.h"
#include "devtools/aids/PoolBenchmark.h"
#include "run/road/GameobjectPool.h"

namespace fivelane {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int MeasuredFrames = 500;
/// Until the copies of an earlier measurement have gone.
constexpr int SettlingFrames = MeasuredFrames + 180;

void SpawnEveryFrame(benchmark::State& state, bool pooled) {
    PreparedRun run(LevelScenes.front());
    Object& level = *GameobjectPool::Instance()->GetObject().Parent();
    double frameSeconds = 0;
    for ([[maybe_unused]] auto each : state) {
        auto& spawner = level.AddChild("GameManager_GiveUp").Add<GameManager_GiveUp>("1101");
        run.Step();  // it starts with the pooled measurement
        if (!pooled) {
            run.Step(SettlingFrames);
            spawner.TestOfNotOP();
        }
        const Clock::time_point start = Clock::now();
        run.Step(MeasuredFrames);
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime(took.count());
        frameSeconds += took.count() / MeasuredFrames;
        state.counters["standing"] = spawner.GetObject().ChildCount();
        spawner.GetObject().Destroy();
        run.Step(SettlingFrames);
    }
    state.counters["frame_ms"] = benchmark::Counter(frameSeconds * 1000, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(SpawnEveryFrame, pooled, true)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SpawnEveryFrame, direct, false)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fivelane
