// How long after its note each hit of the densest song is heard, in a recording of the mix.

#include <benchmark/benchmark.h>

#include "PreparedRun.h"
#include "core/save/DataManager.h"
#include "pilot/Pilot.h"
#include "run/car/PlayerController.h"
#include "support/HitTiming.h"

namespace fivelane {
namespace {

/// `offset` in milliseconds, as the timing board sets it, which every hit should sound before its note.
/// `pauses` are spread over the first half of the song, and only the notes after the last are measured.
void HitsAgainstNotes(benchmark::State& state, int fps, int offset, int pauses) {
    TempFolder recordings;
    const auto mixFile = recordings.Path() / "mix.wav";
    PreparedRun run(nullptr, [&](PreparedRun& first) {
        first.options.steppedFps = fps;
        first.options.record = mixFile;
        DataManager::ChangeTime.Set(offset);
    });
    GameManager& game = GameManager::Instance();
    const SongLevelData& song = *game.GetSongIdData();
    const MarkedRun marked = MarkSongAndHits(song, offset / 1000.0);
    const double lastPause = pauses > 0 ? song.SongTime / 1000.0 / 2 : 0;

    for ([[maybe_unused]] auto each : state) {
        game.OnCountDown();
        game.OnClickStartGameplay();
        run.WaitUntil([&] { return game.IsPlaying; });
        for (int pause = 1; pause <= pauses; ++pause) {
            const double at = lastPause * pause / pauses;
            Pilot(run).DriveUntil([&] { return PlayerController::Instance()->timer >= at; }, 400);
            game.OnClickSetPause();
            run.Wait(1);
            game.OnClickResume();  // counts down on the pause board, as the player's tap would
            run.WaitUntil([&] { return game.IsPlaying && !game.Paused; }, 10);
        }
        Pilot(run).DriveUntil([&] { return !game.IsPlaying; }, 400);
    }
    if (PlayerController::Instance()->getNodeCount != song.NoteNum)
        return state.SkipWithError("a note was missed");
    run.Quit();

    const auto delays = HitDelays(Recording(mixFile), marked, offset / 1000.0);
    std::vector<double> late;  // in milliseconds, after where the offset puts the hit
    for (std::size_t i = 0; i < delays.size(); ++i)
        if (delays[i] && marked.notes[i] > lastPause) late.push_back(1000 * (*delays[i] + offset / 1000.0));
    if (late.size() < 100) return state.SkipWithError("too few hits were placed against their notes");

    std::ranges::sort(late);
    state.counters["median_ms"] = late[late.size() / 2];
    state.counters["p99_ms"] = late[late.size() * 99 / 100];
    state.counters["max_ms"] = late.back();
    state.counters["earliest_ms"] = late.front();
    state.counters["notes"] = static_cast<double>(late.size());
}

void Conditions(benchmark::internal::Benchmark* each) {
    each->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(HitsAgainstNotes, at30fps, 30, 0, 0)->Apply(Conditions);
BENCHMARK_CAPTURE(HitsAgainstNotes, at30fps_offset300ms, 30, 300, 0)->Apply(Conditions);
BENCHMARK_CAPTURE(HitsAgainstNotes, at30fps_after3pauses, 30, 0, 3)->Apply(Conditions);
BENCHMARK_CAPTURE(HitsAgainstNotes, at60fps, 60, 0, 0)->Apply(Conditions);
BENCHMARK_CAPTURE(HitsAgainstNotes, at60fps_offset300ms, 60, 300, 0)->Apply(Conditions);
BENCHMARK_CAPTURE(HitsAgainstNotes, at60fps_after3pauses, 60, 0, 3)->Apply(Conditions);
BENCHMARK_CAPTURE(HitsAgainstNotes, at144fps, 144, 0, 0)->Apply(Conditions);
BENCHMARK_CAPTURE(HitsAgainstNotes, at144fps_offset300ms, 144, 300, 0)->Apply(Conditions);
BENCHMARK_CAPTURE(HitsAgainstNotes, at144fps_after3pauses, 144, 0, 3)->Apply(Conditions);

}  // namespace
}  // namespace fivelane
