#include <mpg123.h>

#include "engine/sound/AudioCodec.h"

// libsndfile reads MP3 through this same library, but cannot keep it from writing to the terminal, and only
// guesses the length of a variable-bitrate file that does not state it.

namespace fivelane {
namespace {

/// The file after its ID3 tags, their padding and their footers.
std::string_view WithoutTags(std::string_view bytes) {
    constexpr size_t TagHeader = 10, FlagsAt = 5, SizeAt = 6;
    constexpr char HasFooter = 0x10;
    while (bytes.size() >= TagHeader && bytes.starts_with("ID3")) {
        size_t size = 0;
        for (const char digit : bytes.substr(SizeAt, 4)) size = size << 7 | (digit & 0x7F);
        if (bytes[FlagsAt] & HasFooter) size += TagHeader;
        bytes.remove_prefix(std::min(TagHeader + size, bytes.size()));
        bytes.remove_prefix(std::min(bytes.find_first_not_of('\0'), bytes.size()));
    }
    return bytes;
}

class Mp3Codec final : public AudioCodec {
public:
    explicit Mp3Codec(std::string_view bytes) : source{bytes} {}

    bool Open() {
        if (!handle) return false;
        mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_FLOAT | MPG123_GAPLESS, 0);
        // A rip that starts inside a frame, or bytes of anything ahead of the first, are passed over.
        mpg123_param(handle.get(), MPG123_RESYNC_LIMIT, -1, 0);
        mpg123_replace_reader_handle(
            handle.get(),
            [](void* user, void* into, size_t count) {
                return MemoryFile::Of(user).Read(into, static_cast<std::int64_t>(count));
            },
            [](void* user, off_t offset, int whence) { return MemoryFile::Of(user).Seek(offset, whence); },
            nullptr);
        long rate = 0;
        int encoding = 0;
        if (mpg123_open_handle(handle.get(), &source) != MPG123_OK ||
            mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK)
            return false;
        frequency = static_cast<int>(rate);

        // Frames of another shape, later in the file, are converted to that of the first.
        mpg123_format_none(handle.get());
        mpg123_format(handle.get(), rate, channels == 1 ? MPG123_MONO : MPG123_STEREO, MPG123_ENC_FLOAT_32);
        return encoding == MPG123_ENC_FLOAT_32;
    }

    std::int64_t CountSamples() override {
        mpg123_scan(handle.get());
        return mpg123_length(handle.get());
    }

    bool Seek(std::int64_t sample) override { return mpg123_seek(handle.get(), sample, SEEK_SET) >= 0; }

    size_t Read(std::span<float> interleaved) override {
        std::span<std::byte> left = std::as_writable_bytes(interleaved);
        for (int result = MPG123_NEW_FORMAT; result == MPG123_NEW_FORMAT && !left.empty();) {
            size_t written = 0;
            result = mpg123_read(handle.get(), left.data(), left.size(), &written);
            left = left.subspan(written);
        }
        return interleaved.size() - left.size() / sizeof(float);
    }

private:
    MemoryFile source;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle{mpg123_new(nullptr, nullptr),
                                                                    mpg123_delete};
};

}  // namespace

bool IsMp3(std::string_view bytes) { return ProbesAsMp3(WithoutTags(bytes)); }

std::unique_ptr<AudioCodec> OpenMp3(std::string_view bytes) {
    auto codec = std::make_unique<Mp3Codec>(WithoutTags(bytes));
    return codec->Open() ? std::move(codec) : nullptr;
}

}  // namespace fivelane
