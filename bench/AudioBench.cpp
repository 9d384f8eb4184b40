#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

#include "TimedLaunch.h"
#include "app/MemoryReport.h"
#include "audio/analysis/AnalyzeClip.h"
#include "audio/diy/BasicController.h"
#include "engine/scene/Scenes.h"
#include "engine/sound/AudioSource.h"
#include "session/TempFolder.h"
#include "support/Sounds.h"

namespace fivelane {
namespace {

/// The longest song a player may bring: clicks over noise, so that no frame is cheap.
TestSound LongestSound() {
    TestSound sound = TestSound::Clicks(120, 299);
    RandomSource random;
    for (float& sample : sound.samples) sample += random.Range(-0.05f, 0.05f);
    return sound;
}

/// It as a stereo MP3.
const AudioClipPtr& LongestSong() {
    static const AudioClipPtr song = AudioClip::FromBytes("longest", LongestSound().Encode(TestSound::Mp3));
    return song;
}

/// And as the M4A of AAC that most phones' music is in.
const AudioClipPtr& LongestM4a() {
    static const AudioClipPtr song = AudioClip::FromBytes(
        "longest m4a",
        Transcode(LongestSound().Encode(SF_FORMAT_WAV | SF_FORMAT_PCM_16), "-c:a aac", ".m4a"));
    return song;
}

/// A player's WAV of 299 s, at the game's rate or four times it and wider, as the load opens it: from the
/// disk. Its sound is a hole in the file, which is analysed like any other sound.
template <int Rate, int Bits>
const AudioClipPtr& LongestWav() {
    static const TempFolder folder;
    static const AudioClipPtr song = [] {
        SparseWave{.rate = Rate, .bits = Bits, .seconds = 299}.Make(folder / "song.wav");
        return AudioClip::FromFile(folder / "song.wav");
    }();
    return song;
}

/// Decoding alone, which charting should take at most half as long again as.
void SongDecode(benchmark::State& state, const AudioClipPtr& (*file)()) {
    const AudioClip& song = *file();
    std::vector<float> block(fftWindowSize);
    for ([[maybe_unused]] auto each : state) {
        const auto reader = song.OpenReader();
        while (reader->Read(block) > 0) benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK_CAPTURE(SongDecode, mp3, LongestSong)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SongDecode, m4a, LongestM4a)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SongDecode, wav_44khz_16bit, (LongestWav<44100, 16>))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SongDecode, wav_192khz_24bit, (LongestWav<192000, 24>))->Unit(benchmark::kMillisecond);

/// Without the decoding, on one thread.
void SongAnalysis(benchmark::State& state) {
    const AudioClipPtr decoded = AudioClip::FromSamples("decoded", LongestSong()->ReadAll(), 44100);
    for ([[maybe_unused]] auto each : state) benchmark::DoNotOptimize(AnalyzeClip(*decoded));
}
BENCHMARK(SongAnalysis)->Unit(benchmark::kMillisecond);

/// From the file to the chart, as the game does it: decoding on one worker, analysing on another.
void SongCharting(benchmark::State& state, const AudioClipPtr& (*file)()) {
    const AudioClipPtr& song = file();
    TimedLaunch launch;
    auto& control = Scenes::Persistent().AddChild("DIYTools").Add<BasicController>();
    double peak = 0;
    for ([[maybe_unused]] auto each : state) {
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak is of what follows
        const double before = MeasureMemory().residentMegabytes;
        for (control.SetAudioClip(song); control.IsWorking();) launch.Step();
        peak = std::max(peak, MeasureMemory().peakMegabytes - before);
    }
    state.counters["longestFrameMs"] = launch.longestFrameMs;
    state.counters["peak MB"] = peak;
}
BENCHMARK_CAPTURE(SongCharting, mp3, LongestSong)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();
BENCHMARK_CAPTURE(SongCharting, m4a, LongestM4a)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK_CAPTURE(SongCharting, wav_44khz_16bit, (LongestWav<44100, 16>))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();
BENCHMARK_CAPTURE(SongCharting, wav_192khz_24bit, (LongestWav<192000, 24>))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

/// What a crossfade asks of the main thread: starting a streamed song far into it, on a running device.
void SongStart(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    const auto device = platform::OpenAudioDevice();
    TimedLaunch launch;
    SoundStage::Instance().SetOutput(*device);
    auto& source = Scenes::Persistent().AddChild("Music").Add<AudioSource>(LongestSong());
    for ([[maybe_unused]] auto each : state) {
        source.SetTime(250);
        source.Play();
        state.PauseTiming();
        launch.Step(10);
        source.Stop();
        state.ResumeTiming();
    }
    state.counters["longestFrameMs"] = launch.longestFrameMs;
}
BENCHMARK(SongStart)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace fivelane
