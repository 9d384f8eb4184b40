/*
 * Decodes audio in memory through libsndfile, which reaches the bytes by callbacks on a
 * MemoryFile. The constructor opens the stream and takes over its rate and channel count, and
 * OpenSoundFile returns null if that opening failed.
 */
#include <sndfile.h>

#include "engine/sound/AudioCodec.h"

namespace fivelane {
namespace {

class SoundFileCodec final : public AudioCodec {
public:
    explicit SoundFileCodec(std::string_view bytes) : source{bytes} {
        SF_VIRTUAL_IO memory{
            .get_filelen = [](void* user) -> sf_count_t { return std::ssize(MemoryFile::Of(user).bytes); },
            .seek = [](sf_count_t offset, int whence,
                       void* user) { return MemoryFile::Of(user).Seek(offset, whence); },
            .read = [](void* into, sf_count_t count,
                       void* user) { return MemoryFile::Of(user).Read(into, count); },
            .tell = [](void* user) { return MemoryFile::Of(user).at; }};
        // libsndfile keeps the pointer to `source` for later reads and seeks, so the codec must
        // not move in memory once it is built.
        file.reset(sf_open_virtual(&memory, SFM_READ, &info, &source));
        frequency = info.samplerate;
        channels = info.channels;
    }

    bool IsOpen() const { return file != nullptr; }

    std::int64_t CountSamples() override { return info.frames; }
    bool Seek(std::int64_t sample) override { return sf_seek(file.get(), sample, SEEK_SET) >= 0; }

    size_t Read(std::span<float> interleaved) override {
        // The count is in single floats, not frames. The max keeps a negative result from becoming
        // a huge size_t.
        return std::max<sf_count_t>(0,
                                    sf_read_float(file.get(), interleaved.data(), std::ssize(interleaved)));
    }

private:
    // Declared before `file` so that it is destroyed after it, and still exists while sf_close
    // runs.
    MemoryFile source;
    SF_INFO info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file{nullptr, sf_close};
};

}  // namespace

std::unique_ptr<AudioCodec> OpenSoundFile(std::string_view bytes) {
    auto codec = std::make_unique<SoundFileCodec>(bytes);
    return codec->IsOpen() ? std::move(codec) : nullptr;
}

}  // namespace fivelane
