#include "engine/sound/AudioDecoder.h"

#include <soxr.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/audio/AudioOutput.h"

namespace fivelane {
namespace {

using platform::StereoChannels;

// Lossy formats overshoot 1 a little. Anything beyond this is damage, and would overflow later sums.
constexpr float LargestSample = 8;

// A header that claims more than this is damaged.
constexpr int HighestFrequency = 768'000;

// An MP3 frame leans on the ones before it, so the first few after a seek can come out silent; and a rate
// converter starts from silence. A run-up before the place sought covers both.
constexpr std::int64_t SeekRunUp = 16'384;

// Stereo samples of the file decoded at a time for converting.
constexpr size_t ConvertedBlock = 4096;

/// `samples` at the rate `from` counted at the rate `to`, rounded down, and at most the largest count.
std::int64_t AtRate(std::int64_t samples, int from, int to) {
    const __int128 scaled = static_cast<__int128>(samples) * to / from;
    return static_cast<std::int64_t>(std::min<__int128>(scaled, std::numeric_limits<std::int64_t>::max()));
}

/// Channels beyond the front pair are shared between the two sides.
void FoldToStereo(std::span<const float> from, size_t channels, std::span<float> stereo) {
    for (size_t pair = 0; pair < from.size() / channels; ++pair) {
        const std::span<const float> in = from.subspan(pair * channels, channels);
        float left = in[0];
        float right = in[0];
        if (channels > StereoChannels) {
            const float shared = std::accumulate(in.begin() + StereoChannels, in.end(), 0.0f) / 2;
            left = (in[0] + shared) / 2;
            right = (in[1] + shared) / 2;
        }
        stereo[pair * StereoChannels] = left;
        stereo[pair * StereoChannels + 1] = right;
    }
}

}  // namespace

// MP3 and plain WAV have libraries of their own, which are faster than the general one.
AudioDecoder::AudioDecoder(const SoundBytes& bytes)
    : codec(IsWave(bytes)  ? OpenWave(bytes)
            : IsMp3(bytes) ? OpenMp3(bytes)
                           : nullptr) {
    if (!codec) codec = OpenMedia(bytes);
    if (codec && (codec->frequency <= 0 || codec->frequency > HighestFrequency || codec->channels <= 0))
        codec = nullptr;
    if (codec && codec->frequency != ClipRate) StartConverting();
}

AudioDecoder::~AudioDecoder() { soxr_delete(converter); }

void AudioDecoder::StartConverting() {
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
    soxr_error_t error = nullptr;
    converter = soxr_create(codec->frequency, ClipRate, StereoChannels, &error, &io, &quality, &runtime);
    if (error) {
        soxr_delete(converter);
        converter = nullptr;
        codec = nullptr;
    }
}

std::int64_t AudioDecoder::CountSamples(std::int64_t atMost) {
    const int from = codec->frequency;
    if (from == ClipRate) return codec->CountSamples(atMost);
    // A second more, so that a count past the limit stays past it once converted.
    const std::int64_t limit = atMost >= std::numeric_limits<std::int64_t>::max() - ClipRate
                                   ? atMost
                                   : AtRate(atMost + ClipRate, ClipRate, from);
    return AtRate(codec->CountSamples(limit), from, ClipRate);
}

void AudioDecoder::Seek(std::int64_t sample) {
    const std::int64_t runUp = std::min(sample, SeekRunUp);
    if (codec &&
        !codec->Seek(converter ? AtRate(sample - runUp, ClipRate, codec->frequency) : sample - runUp))
        codec = nullptr;
    if (converter) {
        soxr_clear(converter);
        unconverted.clear();
        unconvertedAt = 0;
        fileEnded = false;
    }
    std::vector<float> discarded(runUp * StereoChannels);
    Read(discarded);
}

size_t AudioDecoder::Read(std::span<float> stereo) {
    if (!codec) return 0;
    stereo = stereo.first(stereo.size() / StereoChannels * StereoChannels);
    return converter ? ReadConverted(stereo) : ReadFile(stereo);
}

size_t AudioDecoder::ReadFile(std::span<float> stereo) {
    const auto channels = static_cast<size_t>(codec->channels);
    size_t pairs = stereo.size() / StereoChannels;
    if (channels == StereoChannels) {
        pairs = codec->Read(stereo.first(pairs * channels)) / channels;
    } else {
        interleaved.resize(pairs * channels);
        pairs = codec->Read(interleaved) / channels;
        FoldToStereo(std::span(interleaved).first(pairs * channels), channels, stereo);
    }
    for (float& value : stereo.first(pairs * StereoChannels)) {
        value = std::isfinite(value) ? std::clamp(value, -LargestSample, LargestSample) : 0;
    }
    return pairs * StereoChannels;
}

size_t AudioDecoder::ReadConverted(std::span<float> stereo) {
    size_t written = 0;
    while (written < stereo.size()) {
        if (unconvertedAt == unconverted.size() && !fileEnded) {
            unconverted.resize(ConvertedBlock * StereoChannels);
            unconverted.resize(ReadFile(unconverted));
            unconvertedAt = 0;
            fileEnded = unconverted.empty();
        }
        const size_t room = (stereo.size() - written) / StereoChannels;
        size_t used = 0, made = 0;
        // At the end of the file, what the converter holds back is let out.
        const soxr_error_t error =
            fileEnded ? soxr_process(converter, nullptr, 0, nullptr, stereo.data() + written, room, &made)
                      : soxr_process(converter, unconverted.data() + unconvertedAt,
                                     (unconverted.size() - unconvertedAt) / StereoChannels, &used,
                                     stereo.data() + written, room, &made);
        if (error || (fileEnded && made == 0)) break;
        unconvertedAt += used * StereoChannels;
        written += made * StereoChannels;
    }
    return written;
}

}  // namespace fivelane
