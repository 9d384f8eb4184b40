#include "engine/sound/AudioDecoder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/audio/AudioOutput.h"

namespace fivelane {
namespace {

using platform::StereoChannels;

// Lossy formats overshoot 1 a little. Anything beyond this is damage, and would overflow later sums.
constexpr float LargestSample = 8;

// An MP3 frame leans on the ones before it, so the first few after a seek can come out silent.
constexpr std::int64_t SeekRunUp = 16'384;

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
AudioDecoder::AudioDecoder(std::string_view bytes)
    : codec(IsWave(bytes)  ? OpenWave(bytes)
            : IsMp3(bytes) ? OpenMp3(bytes)
                           : nullptr) {
    if (!codec) codec = OpenMedia(bytes);
}

void AudioDecoder::Seek(std::int64_t sample) {
    const std::int64_t runUp = std::min(sample, SeekRunUp);
    if (codec && !codec->Seek(sample - runUp)) codec = nullptr;
    std::vector<float> discarded(runUp * StereoChannels);
    Read(discarded);
}

size_t AudioDecoder::Read(std::span<float> stereo) {
    if (!codec) return 0;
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

}  // namespace fivelane
