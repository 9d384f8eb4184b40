/*
 * Reads whole files and replaces them by way of a draft. The draft lies in the target's own
 * folder, so the rename stays within one file system and swaps the file in one step.
 */
#include "platform/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <functional>

#include "platform/FileNames.h"
#include "platform/Log.h"

namespace fivelane::platform {
namespace fs = std::filesystem;
namespace {

std::error_code WriteToDisk(const fs::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return {errno, std::generic_category()};
    // Writing zero bytes returns 0, which would look like a failure. Flushing must precede
    // fdatasync, which sees only what the kernel has been given.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
    // Saved before fclose, which may change errno.
    const int failure = written ? 0 : errno;
    std::fclose(file);
    return {failure, std::generic_category()};
}

/// Beside `path`, where its new bytes are written first. It fits the file system whenever `path` does.
fs::path DraftOf(const fs::path& path) {
    const std::string name = path.filename().string();
    // A name of 251 bytes still has room for the suffix. One of 252 gets a digest name of 21
    // bytes.
    if (name.size() + 4 <= LongestFileName) return fs::path(path) += ".new";
    return path.parent_path() / fmt::format(".{:016x}.new", NameDigest(name));
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file gives an empty string; one that shrank after it was measured gives nothing.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path draft = DraftOf(path);
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::error_code error = WriteToDisk(draft, bytes);
    if (!error) fs::rename(draft, path, error);
    if (!error) return true;
    Log::Error("Cannot write {}: {}", path.string(), error.message());
    fs::remove(draft, ignored);
    return false;
}

}  // namespace fivelane::platform
