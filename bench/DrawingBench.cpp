#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/canvas/ScrollView.h"
#include "engine/gpu/State.h"
#include "engine/scene/Scenes.h"
#include "session/Session.h"
#include "session/TempFolder.h"
#include "support/Showcase.h"

namespace fivelane {
namespace {

/// Whole frames at 540 x 960, each waited for. The median should be 8 ms or less with software rendering.
void DrawShowcase(benchmark::State& state) {
    const TempFolder folder;
    Session session;
    session.options.data = folder.Path();
    session.drawing = App::Drawing::On;
    session.Launch();
    BuildShowcase(Scenes::Persistent());
    session.Wait(1);  // shaders compile, and the particles reach their full number

    std::vector<double> frames;
    for ([[maybe_unused]] auto each : state) {
        const auto start = std::chrono::steady_clock::now();
        Scenes::Find<ScrollView>()->SetOffset(static_cast<float>(frames.size() * 3));
        session.Step();
        gpu::Finish();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
}
BENCHMARK(DrawShowcase)
    ->Iterations(500)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fivelane
