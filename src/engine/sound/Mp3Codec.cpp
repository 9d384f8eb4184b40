#include <mpg123.h>

#include <array>
#include <limits>

#include "engine/sound/AudioCodec.h"

// libsndfile reads MP3 through this same library, but cannot keep it from writing to the terminal, and only
// guesses the length of a variable-bitrate file that does not state it.

namespace fivelane {
namespace {

// How much of a file is looked at in one read: more than eight frames of any kind.
constexpr std::int64_t Block = 1 << 16;

/// The first byte at or after `at` that is not zero.
std::int64_t PastZeros(const SoundBytes& bytes, std::int64_t at) {
    for (std::string block = bytes.Slice(at, Block); !block.empty(); block = bytes.Slice(at, Block)) {
        const size_t found = block.find_first_not_of('\0');
        if (found != std::string::npos) return at + static_cast<std::int64_t>(found);
        at += std::ssize(block);
    }
    return at;
}

/// Where the file's frames begin: after its ID3 tags, their padding and their footers.
std::int64_t AfterTags(const SoundBytes& bytes) {
    constexpr std::int64_t TagHeader = 10;
    constexpr size_t FlagsAt = 5, SizeAt = 6;
    constexpr char HasFooter = 0x10;
    std::int64_t at = 0;
    for (std::string header = bytes.Slice(at, TagHeader);
         header.size() == TagHeader && header.starts_with("ID3"); header = bytes.Slice(at, TagHeader)) {
        std::int64_t size = 0;
        for (const char digit : std::string_view(header).substr(SizeAt, 4)) size = size << 7 | (digit & 0x7F);
        if (header[FlagsAt] & HasFooter) size += TagHeader;
        at = PastZeros(bytes, std::min(at + TagHeader + size, bytes.Size()));
    }
    return at;
}

/// The length of the MPEG audio frame whose header starts `bytes`, or 0 where none does. A frame of free
/// bitrate, whose header gives no length, counts as none.
size_t FrameLength(std::string_view bytes) {
    if (bytes.size() < 4) return 0;
    const auto at = [&](size_t index) { return static_cast<unsigned char>(bytes[index]); };
    if (at(0) != 0xFF || (at(1) & 0xE0) != 0xE0) return 0;
    // Versions 2.5, reserved, 2 and 1; layers reserved, III, II and I.
    const int version = at(1) >> 3 & 3, layer = 4 - (at(1) >> 1 & 3);
    const int bitrate = at(2) >> 4, rate = at(2) >> 2 & 3, padding = at(2) >> 1 & 1;
    if (version == 1 || layer == 4 || bitrate == 0 || bitrate == 15 || rate == 3) return 0;
    const bool first = version == 3;
    static constexpr int Kilobits[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // version 1, layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // version 1, layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // version 1, layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},  // versions 2 and 2.5, layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};      // and layers II and III
    const int table = first ? layer - 1 : layer == 1 ? 3 : 4;
    const int bits = Kilobits[table][bitrate] * 1000;
    const int frequency = std::array{44100, 48000, 32000}[rate] >> (first ? 0 : version == 2 ? 1 : 2);
    if (layer == 1) return static_cast<size_t>((12 * bits / frequency + padding) * 4);
    return static_cast<size_t>((layer == 3 && !first ? 72 : 144) * bits / frequency + padding);
}

/// The samples of the frames that follow each other from `at`, counted until they pass `atMost` or stop.
std::int64_t SamplesOfFrames(const SoundBytes& bytes, std::int64_t at, std::int64_t atMost) {
    ByteCursor frames(bytes, at);
    std::int64_t samples = 0;
    constexpr std::int64_t HeaderSize = 4;
    for (char header[HeaderSize]; samples <= atMost && frames.Read(header, HeaderSize) == HeaderSize;) {
        const auto length = static_cast<std::int64_t>(FrameLength({header, HeaderSize}));
        if (length == 0 || frames.Tell() - HeaderSize + length > frames.Size()) break;
        const int version = static_cast<unsigned char>(header[1]) >> 3 & 3;
        const int layer = 4 - (static_cast<unsigned char>(header[1]) >> 1 & 3);
        samples += layer == 1 ? 384 : layer == 3 && version != 3 ? 576 : 1152;
        frames.Seek(length - HeaderSize, SEEK_CUR);
    }
    return samples;
}

/// Whether the bytes start with a run of frames of one version, layer and rate, each where the one before
/// ends: what an MP3 file is, and what another kind of file hardly ever holds by chance.
bool StartsWithFrames(std::string_view bytes) {
    constexpr int Run = 8;
    const std::string_view shape = bytes.substr(0, 3);
    for (int frame = 0; frame < Run; ++frame) {
        const size_t length = FrameLength(bytes);
        if (length == 0 || length > bytes.size() || (bytes[1] & 0xFE) != (shape[1] & 0xFE) ||
            (bytes[2] & 0x0C) != (shape[2] & 0x0C))
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

class Mp3Codec final : public AudioCodec {
public:
    Mp3Codec(const SoundBytes& bytes, std::int64_t start)
        : bytes(bytes), start(start), source(bytes, start) {}

    bool Open() {
        if (!handle) return false;
        mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_FLOAT | MPG123_GAPLESS, 0);
        // A rip that starts inside a frame, or bytes of anything ahead of the first, are passed over.
        mpg123_param(handle.get(), MPG123_RESYNC_LIMIT, -1, 0);
        mpg123_replace_reader_handle(
            handle.get(),
            [](void* user, void* into, size_t count) {
                return ByteCursor::Of(user).Read(into, static_cast<std::int64_t>(count));
            },
            [](void* user, off_t offset, int whence) { return ByteCursor::Of(user).Seek(offset, whence); },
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

    std::int64_t CountSamples(std::int64_t atMost) override {
        // The frames hold the encoder's delay and padding too, which the count leaves out: the walk is
        // believed only well past the limit.
        if (atMost < std::numeric_limits<std::int64_t>::max() - frequency) {
            const std::int64_t beyond = atMost + frequency;
            if (const std::int64_t walked = SamplesOfFrames(bytes, start, beyond); walked > beyond)
                return walked;
        }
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
    const SoundBytes& bytes;
    std::int64_t start;
    ByteCursor source;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle{mpg123_new(nullptr, nullptr),
                                                                    mpg123_delete};
};

}  // namespace

// Most MP3s are known by their first frames. Only a file that starts otherwise, as with junk ahead of its
// frames, is looked at by the general library's probe, which it would be read with if it is not MP3.
bool IsMp3(const SoundBytes& bytes) {
    const std::string head = bytes.Slice(AfterTags(bytes), Block);
    return StartsWithFrames(head) || ProbesAsMp3(head);
}

std::unique_ptr<AudioCodec> OpenMp3(const SoundBytes& bytes) {
    auto codec = std::make_unique<Mp3Codec>(bytes, AfterTags(bytes));
    return codec->Open() ? std::move(codec) : nullptr;
}

}  // namespace fivelane
