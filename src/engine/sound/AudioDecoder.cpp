#include "engine/sound/AudioDecoder.h"

#include <sndfile.h>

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

AudioDecoder::Cursor& CursorOf(void* user) { return *static_cast<AudioDecoder::Cursor*>(user); }

sf_count_t SizeOf(void* user) { return std::ssize(CursorOf(user).bytes); }

sf_count_t Tell(void* user) { return CursorOf(user).at; }

sf_count_t SeekTo(sf_count_t offset, int whence, void* user) {
    const sf_count_t size = SizeOf(user);
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(user) : size;
    return CursorOf(user).at = origin + std::clamp(offset, -origin, size - origin);
}

sf_count_t ReadBytes(void* into, sf_count_t count, void* user) {
    AudioDecoder::Cursor& cursor = CursorOf(user);
    const auto copied =
        static_cast<sf_count_t>(cursor.bytes.copy(static_cast<char*>(into), count, cursor.at));
    cursor.at += copied;
    return copied;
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

AudioDecoder::AudioDecoder(std::string_view bytes) : cursor{bytes} {
    SF_VIRTUAL_IO memory{SizeOf, SeekTo, ReadBytes, nullptr, Tell};
    SF_INFO info{};
    file = sf_open_virtual(&memory, SFM_READ, &info, &cursor);
    samples = info.frames;
    frequency = info.samplerate;
    channels = info.channels;
}

AudioDecoder::~AudioDecoder() { Close(); }

void AudioDecoder::Close() {
    if (file) sf_close(file);
    file = nullptr;
}

void AudioDecoder::Seek(std::int64_t sample) {
    const std::int64_t runUp = std::min(sample, SeekRunUp);
    if (file && sf_seek(file, sample - runUp, SEEK_SET) < 0) Close();
    std::vector<float> discarded(runUp * StereoChannels);
    Read(discarded);
}

size_t AudioDecoder::Read(std::span<float> stereo) {
    if (!file) return 0;
    sf_count_t pairs = std::ssize(stereo) / StereoChannels;
    if (channels == StereoChannels) {
        pairs = std::max<sf_count_t>(0, sf_readf_float(file, stereo.data(), pairs));
    } else {
        interleaved.resize(pairs * channels);
        pairs = std::max<sf_count_t>(0, sf_readf_float(file, interleaved.data(), pairs));
        FoldToStereo(std::span(interleaved).first(pairs * channels), channels, stereo);
    }
    for (float& value : stereo.first(pairs * StereoChannels)) {
        value = std::isfinite(value) ? std::clamp(value, -LargestSample, LargestSample) : 0;
    }
    return pairs * StereoChannels;
}

}  // namespace fivelane
