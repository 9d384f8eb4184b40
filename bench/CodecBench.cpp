#include <benchmark/benchmark.h>

#include <limits>
#include <map>

#include "engine/Random.h"
#include "engine/sound/AudioCodec.h"
#include "support/Sounds.h"

namespace fivelane {
namespace {

// How fast the longest song a player may bring is read in each format. mpg123 reads MP3 because it is faster
// at it than FFmpeg's libraries, which read every other format.

constexpr int Flac = SF_FORMAT_FLAC | SF_FORMAT_PCM_16, Vorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS,
              Wav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16, M4a = -1;

/// 299 s of stereo clicks over noise, so that no frame is cheap.
const TestSound& LongestSound() {
    static const TestSound sound = [] {
        TestSound made = TestSound::Clicks(120, 299);
        RandomSource random;
        for (float& sample : made.samples) sample += random.Range(-0.05f, 0.05f);
        return made;
    }();
    return sound;
}

const std::string& Encoded(int format) {
    static std::map<int, std::string> files;
    auto [at, added] = files.try_emplace(format);
    // The ffmpeg tool makes the M4A, and the Ogg, which libsndfile's encoder cannot write at this length.
    if (added && format == Vorbis) at->second = Transcode(Encoded(Wav16), "-c:a libvorbis", ".ogg");
    if (added && format == M4a) at->second = Transcode(Encoded(Wav16), "-c:a aac", ".m4a");
    if (added && at->second.empty()) at->second = LongestSound().Encode(format);
    return at->second;
}

using Opener = std::unique_ptr<AudioCodec> (*)(const SoundBytes&);

void FileDecode(benchmark::State& state, int format, Opener open) {
    const auto bytes = SoundBytes::InMemory(Encoded(format));
    std::vector<float> block(8192);
    for ([[maybe_unused]] auto each : state) {
        const auto codec = open(*bytes);
        if (!codec) return state.SkipWithError("unreadable");
        while (codec->Read(block) > 0) benchmark::DoNotOptimize(block.data());
    }
}

/// What making a clip costs: finding the true length.
void FileLength(benchmark::State& state, int format, Opener open) {
    const auto bytes = SoundBytes::InMemory(Encoded(format));
    for ([[maybe_unused]] auto each : state)
        benchmark::DoNotOptimize(open(*bytes)->CountSamples(std::numeric_limits<std::int64_t>::max()));
}

BENCHMARK_CAPTURE(FileDecode, mp3_mpg123, TestSound::Mp3, OpenMp3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileDecode, mp3_ffmpeg, TestSound::Mp3, OpenMedia)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileDecode, flac_ffmpeg, Flac, OpenMedia)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileDecode, vorbis_ffmpeg, Vorbis, OpenMedia)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileDecode, wav_sndfile, Wav16, OpenWave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileDecode, wav_ffmpeg, Wav16, OpenMedia)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileDecode, m4a_ffmpeg, M4a, OpenMedia)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileLength, mp3_mpg123, TestSound::Mp3, OpenMp3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileLength, mp3_ffmpeg, TestSound::Mp3, OpenMedia)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileLength, flac_ffmpeg, Flac, OpenMedia)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileLength, vorbis_ffmpeg, Vorbis, OpenMedia)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileLength, m4a_ffmpeg, M4a, OpenMedia)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fivelane
