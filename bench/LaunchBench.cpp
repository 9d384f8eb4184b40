// How long a returning player waits after launching the game, on the real clock: the time until the song list
// answers a tap. It should be 1.5 s or less. Also the launch that drops a large answer which an earlier
// release kept (1), and the one after it (2).

#include <benchmark/benchmark.h>

#include <fstream>

#include "TimedLaunch.h"
#include "app/Game.h"
#include "app/MemoryReport.h"
#include "app/StartupRules.h"
#include "core/save/DataManager.h"
#include "engine/canvas/Probe.h"
#include "platform/Preferences.h"
#include "services/Services.h"
#include "support/LoopbackServer.h"

namespace fivelane {
namespace {

using Clock = std::chrono::steady_clock;

/// Which launch is timed, after a server's answer of 29 MB that an earlier release kept in the store.
enum class AfterALargeAnswer { None, Dropping, Next };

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
    const auto launch = [&] {
        game.Quit();
        const Clock::time_point start = Clock::now();
        game.Launch();
        while (!Probe::PointOn("freePlayBtn")) game.Step();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };

    const auto after = static_cast<AfterALargeAnswer>(state.range(0));
    const std::string answer(29 << 20, '0');
    for ([[maybe_unused]] auto each : state) {
        if (after != AfterALargeAnswer::None) {
            game.Quit();
            platform::Preferences(game.options.data / "preferences.db").SetString("Ririvu_Json_Data", answer);
        }
        if (after == AfterALargeAnswer::Next) launch();
        state.SetIterationTime(launch());
    }
}
BENCHMARK(ReturningLaunch)
    ->ArgName("afterALargeAnswer")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

/// Makes the kernel's peak the present, so that the next one is of what follows.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The same launch when the remote configuration answers with one key, and with 20 MB of 1.3 million keys:
// the time until the song list answers, the time until the fetch is over ("fetched s"), and the most memory
// held above what the launch began with ("peak MB").
void RemoteConfigLaunch(benchmark::State& state) {
    std::string answer = "{";
    for (int key = 0; key < state.range(0); ++key)
        answer += fmt::format(R"({}"k{:07}": 1)", key ? "," : "", key);
    answer += '}';
    LoopbackServer server;
    server.Serve("/config", {answer});
    answer = {};

    TimedLaunch game([] {
        KeepDates(false);
        DataManager::IsFirstPlayInst.Set(1);
        StartGame();
    });
    game.onFrame = {};
    game.options.settingsJson = fmt::format(R"({{"remoteConfigUrl": "{}"}})", server.Url("/config"));
    game.onLaunch = StartGame;
    double fetched = 0, peak = 0;
    for ([[maybe_unused]] auto each : state) {
        game.Quit();
        ResetPeak();
        const double before = MeasureMemory().residentMegabytes;
        const Clock::time_point start = Clock::now();
        game.Launch();
        while (!Probe::PointOn("freePlayBtn")) game.Step();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        platform::RemoteConfigService& service = *OutsideServices().remoteConfig;
        while (service.Status() == platform::RemoteConfigService::FetchStatus::Pending) game.Step();
        fetched = std::max(fetched, std::chrono::duration<double>(Clock::now() - start).count());
        peak = std::max(peak, MeasureMemory().peakMegabytes - before);
    }
    state.counters["fetched s"] = fetched;
    state.counters["peak MB"] = peak;
}
BENCHMARK(RemoteConfigLaunch)
    ->ArgName("answerKeys")
    ->Arg(1)
    ->Arg(1'300'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

}  // namespace
}  // namespace fivelane
