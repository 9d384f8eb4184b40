// How close to its note each hit of the densest song is heard, in a recording of the mix.

#include <benchmark/benchmark.h>

#include "PreparedRun.h"
#include "audio/playback/SoundEffectManager.h"
#include "audio/playback/SoundManager.h"
#include "core/save/DataManager.h"
#include "pilot/Pilot.h"
#include "run/car/PlayerController.h"
#include "run/level/ChartCount.h"
#include "run/level/DataManager1.h"
#include "run/road/SpawnNode.h"
#include "support/Sounds.h"

namespace fivelane {
namespace {

using Channel = Recording::Channel;

constexpr int Rate = 44100;
/// A hit sounds as a blip in the left channel; the song is a hum in the right one, so that a pause shows as
/// a silence in it.
constexpr double BlipSeconds = 0.004, BlipHertz = 2000, HumHertz = 300;
/// Longer than any gap in the hum but a pause.
constexpr double PauseSilence = 0.05;

AudioClipPtr StereoClip(std::string name, const TestSound& left, const TestSound& right) {
    std::vector<float> stereo(2 * std::max(left.samples.size(), right.samples.size()));
    for (std::size_t i = 0; i < left.samples.size(); ++i) stereo[2 * i] = left.samples[i];
    for (std::size_t i = 0; i < right.samples.size(); ++i) stereo[2 * i + 1] = right.samples[i];
    return AudioClip::FromSamples(std::move(name), std::move(stereo), Rate);
}

/// Where the song resumed in the recording, and at which time of the song.
struct Stretch {
    double recorded = 0, song = 0;
};

/// `from` is a time before the song starts and after the menu's music has ended.
std::vector<Stretch> StretchesOf(const Recording& hum, double from) {
    std::vector<Stretch> stretches{{hum.FirstSound(from), 0}};
    for (;;) {
        const double stopped = hum.FirstSilence(stretches.back().recorded, PauseSilence);
        const double resumed = hum.FirstSound(stopped);
        if (resumed >= hum.Length()) return stretches;
        stretches.push_back({resumed, stretches.back().song + stopped - stretches.back().recorded});
    }
}

/// When each blip in the recording begins. Blips that overlap count as one.
std::vector<double> OnsetsOf(const Recording& blips, double from) {
    std::vector<double> onsets;
    for (double at = blips.FirstSound(from); at < blips.Length(); at = blips.FirstSound(at)) {
        onsets.push_back(at);
        at = blips.FirstSilence(at, BlipSeconds / 2);
    }
    return onsets;
}

/// `offset` in milliseconds, as the timing board sets it; `pauses` are spread over the first half of the
/// song, and only the notes after the last of them are measured.
void HitsAgainstNotes(benchmark::State& state, int fps, int offset, int pauses) {
    TempFolder recordings;
    const auto mixFile = recordings.Path() / "mix.wav";
    PreparedRun run(nullptr, [&](PreparedRun& first) {
        first.options.steppedFps = fps;
        first.options.record = mixFile;
        DataManager::ChangeTime.Set(offset);
    });

    const SongLevelData& song = *GameManager::Instance().GetSongIdData();
    const double songSeconds = song.SongTime / 1000.0;
    SoundManager::Instance()->soundEffect_on = false;  // so that only the hits sound
    const TestSound blip = TestSound::Tone(BlipHertz, BlipSeconds, Rate);
    SoundEffectManager::Instance().soundEffectCliplipDic["1_Effect"] = StereoClip("hit", blip, {});
    TestSound start = TestSound::Silence(songSeconds, Rate);
    std::copy(blip.samples.begin(), blip.samples.end(), start.samples.begin());
    DataManager1::Instance()->CopyBGSound(
        StereoClip("song", start, TestSound::Tone(HumHertz, songSeconds, Rate)));
    std::vector<double> notes;
    for (const NoteData& row : SpawnNode::Instance()->currentNoteDataArray)
        if (CountChart({&row, 1}).noteRows > 0) notes.push_back(row.StartTime / 1000.0);

    // The recording began with the launch.
    const double started = Time::RealNow();
    for ([[maybe_unused]] auto each : state) {
        GameManager& game = GameManager::Instance();
        game.OnCountDown();
        game.OnClickStartGameplay();
        run.WaitUntil([&] { return game.IsPlaying; });
        for (int pause = 1; pause <= pauses; ++pause) {
            const double at = songSeconds / 2 * pause / pauses;
            Pilot(run).DriveUntil([&] { return PlayerController::Instance()->timer >= at; }, 400);
            game.OnClickSetPause();
            run.Wait(1);
            game.OnClickResume();
            run.WaitUntil([&] { return game.IsPlaying && !game.Paused && Time::Scale() > 0; }, 10);
        }
        Pilot(run).DriveUntil([&] { return !game.IsPlaying; }, 400);
    }
    const double lastPause = pauses > 0 ? songSeconds / 2 : 0;
    run.Quit();

    const Recording hits(mixFile, Channel::Left), hum(mixFile, Channel::Right);
    const std::vector<Stretch> stretches = StretchesOf(hum, started);
    if (std::ssize(stretches) != pauses + 1)
        return state.SkipWithError(
            fmt::format("the song was heard in {} stretches", stretches.size()).c_str());
    // Each note is hit, in order. The offset moves every hit by as much, earlier when it is above 0.
    const std::vector<double> onsets = OnsetsOf(hits, stretches.front().recorded + 2 * BlipSeconds);
    if (onsets.size() != notes.size())
        return state.SkipWithError(fmt::format("{} hits for {} notes", onsets.size(), notes.size()).c_str());
    std::vector<double> gaps;  // in milliseconds, late above 0
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (notes[i] < lastPause + 0.5) continue;
        const Stretch& stretch =
            *std::prev(std::ranges::upper_bound(stretches, notes[i], {}, &Stretch::song));
        const double due = stretch.recorded + notes[i] - stretch.song - offset / 1000.0;
        gaps.push_back(1000 * (onsets[i] - due));
    }
    if (gaps.size() < 100) return state.SkipWithError("too few notes were heard");

    std::vector<double> sizes(gaps.size());
    std::ranges::transform(gaps, sizes.begin(), [](double gap) { return std::abs(gap); });
    std::ranges::sort(gaps);
    std::ranges::sort(sizes);
    state.counters["median_ms"] = gaps[gaps.size() / 2];
    state.counters["p99_ms"] = sizes[sizes.size() * 99 / 100];
    state.counters["max_ms"] = sizes.back();
    state.counters["notes"] = static_cast<double>(gaps.size());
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
