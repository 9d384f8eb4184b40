#pragma once

// The libraries behind `AudioDecoder`. A codec reads one file through `SoundBytes`, which must outlive it.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound/SoundBytes.h"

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
bool IsMp3(const SoundBytes& bytes);
/// Null when the file cannot be read.
std::unique_ptr<AudioCodec> OpenMp3(const SoundBytes& bytes);
/// Whether the file says that it is WAV.
bool IsWave(const SoundBytes& bytes);
/// Null unless the file is plain PCM in WAV.
std::unique_ptr<AudioCodec> OpenWave(const SoundBytes& bytes);
/// Any other audio file, or the audio track of a video; null when nothing in it decodes.
std::unique_ptr<AudioCodec> OpenMedia(const SoundBytes& bytes);
/// Whether the stream that `head` starts reads as MPEG audio frames from its start.
bool ProbesAsMp3(std::string_view head);

/// A place in `SoundBytes`, from `base` on, as a library reads a file through it. It reads ahead in blocks,
/// so that a library's many small reads cost no more than its large ones.
class ByteCursor {
public:
    explicit ByteCursor(const SoundBytes& bytes, std::int64_t base = 0);

    /// From the pointer that a library hands back to its callbacks.
    static ByteCursor& Of(void* user) { return *static_cast<ByteCursor*>(user); }

    /// Of what follows `base`.
    std::int64_t Size() const { return size; }
    std::int64_t Tell() const { return at; }
    /// Like `read`: fewer than `count` only at the end, and at a failed read, which ends the file.
    std::int64_t Read(void* into, std::int64_t count);
    /// Like `lseek`, but it stops at either end.
    std::int64_t Seek(std::int64_t offset, int whence);

private:
    const SoundBytes* bytes;
    std::string_view held;
    std::int64_t base, size, at = 0;
    /// What was read ahead: `ahead` holds the bytes from `aheadAt`.
    std::vector<char> ahead;
    std::int64_t aheadAt = 0;
};

}  // namespace fivelane
