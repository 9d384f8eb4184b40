// The real game playing its densest song at 540 x 960, in each of the worlds.

#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "core/framework/Seams.h"
#include "core/tables/SongData.h"
#include "engine/gpu/State.h"
#include "pilot/Pilot.h"
#include "run/car/PlayerController.h"
#include "run/level/GameManager.h"
#include "run/level/LevelScenes.h"
#include "run/road/SpawSpline.h"
#include "session/TempFolder.h"

namespace fivelane {
namespace {

using Clock = std::chrono::steady_clock;

/// The game on the prepare screen of the densest song.
struct PreparedRun : Session {
    explicit PreparedRun(const LevelScene& scene) {
        options.data = folder.Path();
        onLaunch = StartGame;
        Launch();
        Await(WndName::gameplay);  // a first launch goes straight into the guide song
        Launch();
        Await(WndName::level);
        SongLevelData* song = std::ranges::max(SongDataManager::Instance().GetAllItem(), {},
                                               [](auto* each) { return each->NoteNum / each->SongTime; });
        song->Scene = scene.sceneID;
        GameManager::Instance().EnterGame(song, Event_Type::btn_main_play);
        Await(WndName::gameplay);
    }
    ~PreparedRun() { Quit(); }

    void Await(WndName board) {
        if (!WaitUntil([&] { return GameStatus::Instance().CurrentBoard() == board; }, 30))
            throw std::runtime_error("the game never showed the board " + std::string(NameOf(board)));
        Wait(1);
    }

    TempFolder folder;
};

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
