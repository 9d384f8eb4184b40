#pragma once

// The libraries behind `AudioDecoder`. A codec reads one file that is in memory; the bytes must outlive it.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string_view>

namespace fivelane {

class AudioCodec {
public:
    virtual ~AudioCodec() = default;

    /// Samples per channel. It may walk the whole file, but stops once it has passed `atMost`, and then
    /// answers a number above it.
    virtual std::int64_t CountSamples(std::int64_t atMost) = 0;
    /// False when that position cannot be reached.
    virtual bool Seek(std::int64_t sample) = 0;
    /// Returns the number of values written, which is smaller than asked only at the end.
    virtual size_t Read(std::span<float> interleaved) = 0;

    int frequency = 0;
    int channels = 0;
};

/// By the frames it holds after its tags, wherever they begin.
bool IsMp3(std::string_view bytes);
/// Null when the file cannot be read.
std::unique_ptr<AudioCodec> OpenMp3(std::string_view bytes);
/// Whether the file says that it is WAV.
bool IsWave(std::string_view bytes);
/// Null unless the file is plain PCM in WAV.
std::unique_ptr<AudioCodec> OpenWave(std::string_view bytes);
/// Any other audio file, or the audio track of a video; null when nothing in it decodes.
std::unique_ptr<AudioCodec> OpenMedia(std::string_view bytes);
/// Whether the stream, from its start, reads as MPEG audio frames.
bool ProbesAsMp3(std::string_view bytes);

/// What a codec library reads through, in place of a file.
struct MemoryFile {
    std::string_view bytes;
    std::int64_t at = 0;

    /// From the pointer that a library hands back to its callbacks.
    static MemoryFile& Of(void* user) { return *static_cast<MemoryFile*>(user); }

    std::int64_t Read(void* into, std::int64_t count) {
        const auto copied = static_cast<std::int64_t>(bytes.copy(static_cast<char*>(into), count, at));
        at += copied;
        return copied;
    }

    /// Like `lseek`, but it stops at either end.
    std::int64_t Seek(std::int64_t offset, int whence) {
        const std::int64_t size = std::ssize(bytes);
        const std::int64_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? at : size;
        return at = origin + std::clamp(offset, -origin, size - origin);
    }
};

}  // namespace fivelane
