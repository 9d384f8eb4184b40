#pragma once

#include <filesystem>
#include <string_view>

namespace fivelane::platform {

/// A file's bytes, read from the disk only where they are looked at, and shared with the system's cache
/// rather than copied, so that a large file can be looked into without holding it. Any thread.
class MappedFile {
public:
    /// Empty when the file cannot be opened, or is empty.
    explicit MappedFile(const std::filesystem::path& file);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Bytes() const { return bytes; }
    bool IsOpen() const { return !bytes.empty(); }

private:
    std::string_view bytes;
};

}  // namespace fivelane::platform
