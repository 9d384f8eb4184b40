#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <span>

namespace fivelane::platform {

/// A file read where it is asked for, a piece at a time, and never held: a file of gigabytes costs what is
/// read of it. It stays open, so that a file renamed or replaced meanwhile is still the one that was opened.
/// Any thread may read, at once with others.
class ReadableFile {
public:
    /// Not open when there is no regular file at `path`, or it cannot be opened.
    explicit ReadableFile(const std::filesystem::path& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    bool IsOpen() const { return descriptor >= 0; }
    /// In bytes, as it was when opened.
    std::int64_t Size() const { return size; }

    /// Copies the bytes from `offset` into `into`, and returns how many: fewer only at `Size()`. Where the
    /// file cannot be read, or ends sooner than it did when opened, it returns 0 and is `Failed()` from then
    /// on.
    std::int64_t ReadAt(std::int64_t offset, std::span<char> into) const;

    /// Some read has found the file shorter than it was, or could not be made.
    bool Failed() const { return failed; }

private:
    int descriptor = -1;
    std::int64_t size = 0;
    mutable std::atomic<bool> failed = false;
};

}  // namespace fivelane::platform
