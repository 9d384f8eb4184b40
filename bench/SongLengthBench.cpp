#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>

#include "app/MemoryReport.h"
#include "audio/diy/BasicController.h"
#include "engine/sound/AudioClip.h"
#include "session/TempFolder.h"
#include "support/Sounds.h"

// What a file that is too long costs before it is refused: as the picker measures it first, and as it was
// once read whole and measured after. "peak MB" is the most that the process held above what it held before.

namespace fivelane {
namespace {

/// Makes the kernel's peak the present, so that the next one is of what follows.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

enum class Way { MeasuredFirst, ReadWhole };

void TooLongSong(benchmark::State& state, Way way, void (*make)(const std::filesystem::path&)) {
    const TempFolder folder;
    const std::filesystem::path file = folder / "song";
    make(file);
    double peak = 0;
    for ([[maybe_unused]] auto each : state) {
        ResetPeak();
        const double before = MeasureMemory().residentMegabytes;
        bool refused = false;
        if (way == Way::MeasuredFirst) {
            const auto length = AudioClip::MeasureFile(file, BasicController::LongestSongSeconds);
            refused = length && *length >= BasicController::LongestSongSeconds;
        } else {
            const AudioClipPtr clip = AudioClip::FromFile(file);
            refused = clip && clip->Length() >= BasicController::LongestSongSeconds;
        }
        if (!refused) state.SkipWithError("not refused");
        peak = std::max(peak, MeasureMemory().peakMegabytes - before);
    }
    state.counters["peak MB"] = peak;
}

void FourGigabyteWave(const std::filesystem::path& file) { MakeSparseWave(file, std::uintmax_t{4} << 30); }

void HourOfWave(const std::filesystem::path& file) { MakeSparseWave(file, 3600ull * 44100 * 4 + 44); }

void HourOfFlac(const std::filesystem::path& file) {
    static const std::string flac =
        Transcode(TestSound::Clicks(120, 1).Encode(SF_FORMAT_WAV | SF_FORMAT_PCM_16),
                  "-f lavfi -t 3600 -i anoisesrc=r=44100:a=0.2 -map 1:a -ac 2 -c:a flac", ".flac");
    std::ofstream(file, std::ios::binary) << flac;
}

/// A song that is played pays for the measuring too: the two ways side by side, over a 299 s file.
void PlayableSong(benchmark::State& state, Way way, const char* options, const char* extension) {
    const TempFolder folder;
    const std::filesystem::path file = folder / "song";
    std::ofstream(file, std::ios::binary) << Transcode(
        TestSound::Clicks(120, 299).Encode(SF_FORMAT_WAV | SF_FORMAT_PCM_16), options, extension);
    double peak = 0;
    for ([[maybe_unused]] auto each : state) {
        ResetPeak();
        const double before = MeasureMemory().residentMegabytes;
        if (way == Way::MeasuredFirst) {
            const auto length = AudioClip::MeasureFile(file, BasicController::LongestSongSeconds);
            if (!length || *length >= BasicController::LongestSongSeconds) state.SkipWithError("refused");
        }
        const AudioClipPtr clip = AudioClip::FromFile(file);
        if (!clip || !BasicController::HasPlayableLength(*clip)) state.SkipWithError("refused");
        peak = std::max(peak, MeasureMemory().peakMegabytes - before);
    }
    state.counters["peak MB"] = peak;
}

/// Each file both ways, `times` each, or as often as the library likes where `times` is 0.
void BothWays(const std::string& name, int times, const std::function<void(benchmark::State&, Way)>& run) {
    for (const auto& [way, suffix] :
         {std::pair(Way::MeasuredFirst, "_measured_first"), std::pair(Way::ReadWhole, "_read_whole")}) {
        auto* const each =
            benchmark::RegisterBenchmark((name + suffix).c_str(), run, way)->Unit(benchmark::kMillisecond);
        // Reading a file of an hour or more whole is slow, so that way is timed once.
        if (times) each->Iterations(way == Way::ReadWhole ? 1 : times);
    }
}

const bool registered = [] {
    const std::pair<const char*, void (*)(const std::filesystem::path&)> tooLong[]{
        {"wav_4gb", FourGigabyteWave}, {"wav_1h", HourOfWave}, {"flac_1h", HourOfFlac}};
    for (const auto& [name, make] : tooLong)
        BothWays(std::string("TooLongSong/") + name, 3,
                 [make](benchmark::State& state, Way way) { TooLongSong(state, way, make); });
    for (const auto& [name, options, extension] :
         {std::tuple("mp3", "-c:a libmp3lame", ".mp3"), std::tuple("m4a", "-c:a aac", ".m4a")})
        BothWays(std::string("PlayableSong/") + name, 0,
                 [options, extension](benchmark::State& state, Way way) {
                     PlayableSong(state, way, options, extension);
                 });
    return true;
}();

}  // namespace
}  // namespace fivelane
