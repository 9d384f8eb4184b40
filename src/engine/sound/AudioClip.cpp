/*
 * Makes shared clips from encoded sound or raw samples, and readers that play them from any
 * position. A clip's length is counted when it is made, and readers deliver exactly that many
 * samples. Short clips are decoded whole at the first read into a buffer that their readers share,
 * while for long ones each reader runs a decoder of its own. Clip and readers share one Content,
 * so a reader may outlast its clip.
 */
#include "engine/sound/AudioClip.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "engine/MemoryUse.h"
#include "engine/sound/AudioDecoder.h"

namespace fivelane {

using platform::StereoChannels;

struct AudioClip::Content {
    std::int64_t samples = 0;
    int frequency = 0;
    /// Null for a clip made of samples.
    std::shared_ptr<const SoundBytes> bytes;

    // Set before the clip is shared and not changed after, so readers on any thread can test it
    // without a lock.
    bool streams = false;
    std::once_flag decodeOnce;
    std::vector<float> decoded;
    MemoryUse::Held heldBytes, heldDecoded;

    void CountDecoded() {
        // Capacity, not size, is what the vector really occupies.
        heldDecoded = {"clips: decoded", static_cast<std::int64_t>(decoded.capacity() * sizeof(float))};
    }

    /// Of a clip that does not stream.
    std::span<const float> Decoded() {
        // Readers on several threads may get here together: one decodes while the others wait for
        // it.
        std::call_once(decodeOnce, [this] {
            // A clip made of samples was filled when it was made.
            if (!bytes) return;
            // Sized to the counted length and zeroed, so whatever the decoder falls short of stays
            // silent and readers' offsets stay in range.
            decoded.resize(samples * StereoChannels);
            AudioDecoder(*bytes).Read(decoded);
            CountDecoded();
        });
        return decoded;
    }
};

namespace {

// About six seconds: every effect, and no song.
constexpr std::int64_t LongestDecodedClip = 1 << 18;

// A header that claims more than this is damaged.
constexpr std::int64_t MostSamples = std::int64_t{1} << 40;

class ClipReader final : public platform::SampleReader {
public:
    ClipReader(std::shared_ptr<AudioClip::Content> content, std::int64_t first)
        : content(std::move(content)), next(first) {}

    size_t Read(std::span<float> stereo) override {
        // Asked for 1025 values with 300 samples left, it takes min(512, 300) pairs and returns
        // 600 values. At the end it returns 0.
        const std::int64_t pairs = std::min(std::ssize(stereo) / StereoChannels, content->samples - next);
        stereo = stereo.first(pairs * StereoChannels);
        if (content->streams) {
            // Decoder output that stops early is padded with silence, so a damaged file does not
            // shorten the clip.
            std::ranges::fill(stereo.subspan(Decoder().Read(stereo)), 0.0f);
        } else {
            std::copy_n(content->Decoded().data() + next * StereoChannels, stereo.size(), stereo.data());
        }
        next += pairs;
        return stereo.size();
    }

private:
    // Opened at the first read, so that the reading thread pays for the seek.
    AudioDecoder& Decoder() {
        if (!decoder) {
            decoder.emplace(*content->bytes);
            // Seeking decodes a run-up, which a reader that starts at 0 is spared.
            if (next > 0) decoder->Seek(next);
        }
        return *decoder;
    }

    // Keeps the bytes alive for `decoder`, which refers to them. It is declared first so that it
    // is destroyed last.
    std::shared_ptr<AudioClip::Content> content;
    std::int64_t next;
    std::optional<AudioDecoder> decoder;
};

}  // namespace

AudioClipPtr AudioClip::FromBytes(std::string name, std::string bytes) {
    return FromSound(std::move(name), SoundBytes::InMemory(std::move(bytes)));
}

AudioClipPtr AudioClip::FromFile(const std::filesystem::path& file) {
    std::shared_ptr<const SoundBytes> bytes = SoundBytes::OnDisk(file);
    AudioClipPtr clip = bytes ? FromSound(file.stem().string(), std::move(bytes)) : nullptr;
    // Asked only after FromSound has walked the file, since a read that fails part-way shows up
    // there.
    return clip && !clip->ReadFailed() ? clip : nullptr;
}

AudioClipPtr AudioClip::FromSound(std::string name, std::shared_ptr<const SoundBytes> bytes) {
    auto content = std::make_shared<Content>();
    content->bytes = std::move(bytes);
    AudioDecoder file(*content->bytes);
    // Must come before the count, which needs an open codec.
    if (!file.IsOpen()) return nullptr;
    // The decoder converts whatever rate the file has, so this is not the file's own.
    content->frequency = ClipRate;
    content->samples = file.CountSamples();
    if (content->samples < 0 || content->samples > MostSamples) return nullptr;

    // The limit is 262144 samples: a clip of just that many is decoded whole, and one more makes
    // it stream.
    content->streams = content->samples > LongestDecodedClip;
    content->heldBytes = {"clips: compressed", std::ssize(content->bytes->Held())};
    return std::make_shared<AudioClip>(std::move(name), std::move(content));
}

std::optional<double> AudioClip::MeasureFile(const std::filesystem::path& file, double atMost) {
    const std::shared_ptr<const SoundBytes> bytes = SoundBytes::OnDisk(file);
    if (!bytes) return std::nullopt;
    AudioDecoder decoder(*bytes);
    if (!decoder.IsOpen()) return std::nullopt;
    // With `atMost` at 10 seconds the limit is 441000 samples, past which counting may stop.
    const std::int64_t samples = decoder.CountSamples(static_cast<std::int64_t>(atMost * ClipRate));
    // A failed read ends the file early, so the count would look valid but be too small.
    if (bytes->Failed() || samples < 0 || samples > MostSamples) return std::nullopt;
    return static_cast<double>(samples) / ClipRate;
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<float> stereo, int frequency) {
    auto content = std::make_shared<Content>();
    // An odd last value has no partner and is left out of the length.
    content->samples = std::ssize(stereo) / StereoChannels;
    content->frequency = frequency;
    content->decoded = std::move(stereo);
    content->CountDecoded();
    return std::make_shared<AudioClip>(std::move(name), std::move(content));
}

AudioClip::AudioClip(std::string name, std::shared_ptr<Content> content)
    : name(std::move(name)), content(std::move(content)) {}

// Divided as double, because a float holds whole numbers exactly only up to 16777216, about 380
// seconds of samples at 44100.
float AudioClip::Length() const { return static_cast<float>(static_cast<double>(Samples()) / Frequency()); }

std::int64_t AudioClip::Samples() const { return content->samples; }

int AudioClip::Frequency() const { return content->frequency; }

std::unique_ptr<platform::SampleReader> AudioClip::OpenReader(std::int64_t first) const {
    // A start beyond the end becomes the end, which gives a reader with nothing to read.
    return std::make_unique<ClipReader>(content, std::clamp<std::int64_t>(first, 0, Samples()));
}

bool AudioClip::ReadFailed() const { return content->bytes && content->bytes->Failed(); }

std::vector<float> AudioClip::ReadAll() const {
    std::vector<float> stereo(Samples() * StereoChannels);
    // One call is enough, as a reader fills all it is asked for up to the clip's end.
    OpenReader()->Read(stereo);
    return stereo;
}

}  // namespace fivelane
