/*
 * Gives decoders one way to read audio bytes, whether they lie in memory or in a file. ByteCursor
 * adds a moving position to a const source that can be shared, so each reader needs a cursor of
 * its own. Held bytes are copied straight from memory; for a file, small reads go through a
 * look-ahead block and large ones directly to the caller's buffer. Positions count from the
 * cursor's base, and both Read and Seek are clamped to the range between there and the end.
 */
#include "engine/sound/SoundBytes.h"

#include <algorithm>

#include "engine/sound/AudioCodec.h"
#include "platform/ReadableFile.h"

namespace fivelane {
namespace {

class HeldBytes final : public SoundBytes {
public:
    explicit HeldBytes(std::string bytes) : bytes(std::move(bytes)) {}

    std::int64_t Size() const override { return std::ssize(bytes); }
    std::int64_t ReadAt(std::int64_t offset, std::span<char> into) const override {
        if (offset < 0 || offset >= Size()) return 0;
        return static_cast<std::int64_t>(bytes.copy(into.data(), into.size(), static_cast<size_t>(offset)));
    }
    std::string_view Held() const override { return bytes; }

private:
    std::string bytes;
};

class FileBytes final : public SoundBytes {
public:
    explicit FileBytes(const std::filesystem::path& path) : file(path) {}

    bool IsOpen() const { return file.IsOpen(); }
    std::int64_t Size() const override { return file.Size(); }
    std::int64_t ReadAt(std::int64_t offset, std::span<char> into) const override {
        return file.ReadAt(offset, into);
    }
    bool Failed() const override { return file.Failed(); }

private:
    platform::ReadableFile file;
};

// Reads smaller than `DirectRead` are served from blocks of `ReadAhead`, which are enough for the look-ahead
// of any library and few enough reads of the disk that they cost nothing; larger ones go straight to where
// they are wanted.
constexpr std::int64_t ReadAhead = 1 << 16, DirectRead = 1 << 13;

}  // namespace

std::shared_ptr<const SoundBytes> SoundBytes::InMemory(std::string bytes) {
    return std::make_shared<HeldBytes>(std::move(bytes));
}

std::shared_ptr<const SoundBytes> SoundBytes::OnDisk(const std::filesystem::path& path) {
    auto bytes = std::make_shared<FileBytes>(path);
    return bytes->IsOpen() ? std::move(bytes) : nullptr;
}

std::string SoundBytes::Slice(std::int64_t offset, std::int64_t count) const {
    // An offset past the end makes the difference negative, and the outer max turns that into an
    // empty slice.
    std::string slice(static_cast<size_t>(std::max<std::int64_t>(0, std::min(count, Size() - offset))), '\0');
    // Cuts the string to what really arrived, so a short read leaves no padding behind.
    slice.resize(static_cast<size_t>(ReadAt(offset, slice)));
    return slice;
}

// Keeps a pointer and a view into `bytes`, which must therefore outlive the cursor. The size is
// taken from the clamped base, so a base past the end leaves nothing to read.
ByteCursor::ByteCursor(const SoundBytes& bytes, std::int64_t base)
    : bytes(&bytes),
      held(bytes.Held()),
      base(std::clamp<std::int64_t>(base, 0, bytes.Size())),
      size(bytes.Size() - this->base) {}

std::int64_t ByteCursor::Read(void* into, std::int64_t count) {
    count = std::clamp<std::int64_t>(count, 0, size - at);
    auto* out = static_cast<char*>(into);
    if (!held.empty()) {
        std::copy_n(held.data() + base + at, count, out);
        at += count;
        return count;
    }
    std::int64_t done = 0;
    while (done < count) {
        // Seek leaves the block alone, so it still serves any position inside it. A read of 20000
        // bytes with 5000 left in the block copies those first, then takes the other 15000
        // directly.
        const std::int64_t from = at - aheadAt;
        if (from >= 0 && from < std::ssize(ahead)) {
            const std::int64_t copied = std::min(count - done, std::ssize(ahead) - from);
            std::copy_n(ahead.data() + from, copied, out + done);
            done += copied;
            at += copied;
        } else if (count - done >= DirectRead) {
            const std::int64_t wanted = count - done;
            const std::int64_t read = bytes->ReadAt(base + at, {out + done, static_cast<size_t>(wanted)});
            done += read;
            at += read;
            // A short read means the end or a failure, and asking again could go round forever.
            if (read < wanted) break;
        } else {
            ahead.resize(static_cast<size_t>(std::min(ReadAhead, size - at)));
            aheadAt = at;
            ahead.resize(static_cast<size_t>(bytes->ReadAt(base + at, ahead)));
            if (ahead.empty()) break;
        }
    }
    return done;
}

std::int64_t ByteCursor::Seek(std::int64_t offset, int whence) {
    const std::int64_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? at : size;
    // Clamping the offset, not the sum, keeps a huge offset from overflowing. With size 100 and
    // position 90, moving by 20 is cut to 10 and lands on 100.
    return at = origin + std::clamp(offset, -origin, size - origin);
}

}  // namespace fivelane
