#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fstream>
#include <functional>

#include "app/MemoryReport.h"
#include "audio/diy/BasicController.h"
#include "engine/sound/AudioClip.h"
#include "session/TempFolder.h"
#include "support/Sounds.h"

// What a file that is too long costs before it is refused: as the picker measures it first, and as it would
// if it were made into a clip first and its length taken from that. "peak MB" is the most that the process
// held above what it held before.

namespace fivelane {
namespace {

/// Makes the kernel's peak the present, so that the next one is of what follows.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

enum class Way { MeasuredFirst, ClipFirst };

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

/// A player's file as its load reads it, from the tap to the end of its sound: measured, made into a clip and
/// decoded through in the analysis's blocks, at the game's rate. A WAV's sound is a hole in the file, so that
/// one of gigabytes is made in a moment and decodes as fast as the library reads it.
void SongFile(benchmark::State& state, const SparseWave& shape) {
    const TempFolder folder;
    const std::filesystem::path file = folder / "song.wav";
    shape.Make(file);
    std::vector<float> block(std::size_t{16384} * 2);
    double peak = 0;
    for ([[maybe_unused]] auto each : state) {
        ResetPeak();
        const double before = MeasureMemory().residentMegabytes;
        const auto length = AudioClip::MeasureFile(file, BasicController::LongestSongSeconds);
        if (!length || *length >= BasicController::LongestSongSeconds) return state.SkipWithError("refused");
        const AudioClipPtr clip = AudioClip::FromFile(file);
        if (!clip) return state.SkipWithError("unreadable");
        const auto reader = clip->OpenReader();
        while (reader->Read(block) == block.size()) benchmark::DoNotOptimize(block.data());
        peak = std::max(peak, MeasureMemory().peakMegabytes - before);
    }
    state.counters["peak MB"] = peak;
    // What the decoders hold at once, whatever the file's size and rate: far less than its sound.
    constexpr double MostMegabytes = 8;
    static thread_local std::string failure;
    failure = fmt::format("held {:.1f} MB, more than a decoder needs", peak);
    if (peak > MostMegabytes) state.SkipWithError(failure.c_str());
}

/// Each file both ways, `times` each, or as often as the library likes where `times` is 0.
void BothWays(const std::string& name, int times, const std::function<void(benchmark::State&, Way)>& run) {
    for (const auto& [way, suffix] :
         {std::pair(Way::MeasuredFirst, "_measured_first"), std::pair(Way::ClipFirst, "_clip_first")}) {
        auto* const each =
            benchmark::RegisterBenchmark((name + suffix).c_str(), run, way)->Unit(benchmark::kMillisecond);
        // Counting a file of an hour to its end is slow, so that way is timed once.
        if (times) each->Iterations(way == Way::ClipFirst ? 1 : times);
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
    // 80 s of sound and 4 GB that are not; the same with a data chunk past 4 GiB whose size has wrapped; and
    // 299 s at the game's rate and far above it.
    constexpr std::uintmax_t JunkTo4Gb = 4'294'904'064, PastWrap = std::uintmax_t{1} << 32;
    const std::pair<const char*, SparseWave> files[]{
        {"wav_80s_then_4gb_junk", {.seconds = 80, .junk = JunkTo4Gb}},
        {"wav_80s_size_wrapped", {.seconds = 80, .beyond = PastWrap}},
        {"wav_299s_44khz_16bit", {.seconds = 299}},
        {"wav_299s_192khz_24bit", {.rate = 192000, .bits = 24, .seconds = 299}},
        {"wav_299s_96khz_8ch_float",
         {.rate = 96000, .channels = 8, .bits = 32, .floating = true, .seconds = 299}}};
    for (const auto& [name, shape] : files)
        benchmark::RegisterBenchmark((std::string("SongFile/") + name).c_str(), SongFile, shape)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    return true;
}();

}  // namespace
}  // namespace fivelane
