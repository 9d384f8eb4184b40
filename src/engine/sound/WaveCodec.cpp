#include <sndfile.h>

#include <array>

#include "engine/sound/AudioCodec.h"

// The game's own sound effects are PCM in WAV files, which libsndfile reads faster than the general library,
// and without loading it.

namespace fivelane {
namespace {

/// Bytes a sample of each kind of PCM; 0 for the rest, which are left to the general library.
int SampleWidth(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_S8:
        case SF_FORMAT_PCM_U8: return 1;
        case SF_FORMAT_PCM_16: return 2;
        case SF_FORMAT_PCM_24: return 3;
        case SF_FORMAT_PCM_32:
        case SF_FORMAT_FLOAT: return 4;
        case SF_FORMAT_DOUBLE: return 8;
        default: return 0;
    }
}

class WaveCodec final : public AudioCodec {
public:
    explicit WaveCodec(const SoundBytes& bytes) : source(bytes) {
        SF_VIRTUAL_IO io{.get_filelen = [](void* user) -> sf_count_t { return ByteCursor::Of(user).Size(); },
                         .seek = [](sf_count_t offset, int whence,
                                    void* user) { return ByteCursor::Of(user).Seek(offset, whence); },
                         .read = [](void* into, sf_count_t count,
                                    void* user) { return ByteCursor::Of(user).Read(into, count); },
                         .write = nullptr,
                         .tell = [](void* user) { return ByteCursor::Of(user).Tell(); }};
        file.reset(sf_open_virtual(&io, SFM_READ, &info, &source));
        frequency = info.samplerate;
        channels = info.channels;
    }

    /// Opened as plain PCM, holding no more samples than the file has room for.
    bool IsPlain() const {
        const int width = SampleWidth(info.format);
        return file && (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV && width > 0 && frequency > 0 &&
               channels > 0 && info.frames > 0 &&
               info.frames <= source.Size() / (static_cast<std::int64_t>(channels) * width);
    }

    std::int64_t CountSamples(std::int64_t /*atMost*/) override { return info.frames; }
    bool Seek(std::int64_t sample) override { return sf_seek(file.get(), sample, SEEK_SET) >= 0; }

    size_t Read(std::span<float> interleaved) override {
        const sf_count_t read = sf_read_float(file.get(), interleaved.data(), std::ssize(interleaved));
        return static_cast<size_t>(std::max<sf_count_t>(read, 0));
    }

private:
    ByteCursor source;
    SF_INFO info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file{nullptr, sf_close};
};

}  // namespace

bool IsWave(const SoundBytes& bytes) {
    const std::string head = bytes.Slice(0, 12);
    return head.size() == 12 && (head.starts_with("RIFF") || head.starts_with("RF64")) &&
           head.substr(8, 4) == "WAVE";
}

std::unique_ptr<AudioCodec> OpenWave(const SoundBytes& bytes) {
    auto codec = std::make_unique<WaveCodec>(bytes);
    return codec->IsPlain() ? std::move(codec) : nullptr;
}

}  // namespace fivelane
