#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace fivelane::platform {

/// A file of lines that cannot fill the disk. When it reaches `limit` bytes it becomes "<name>.old",
/// replacing the one before, so the two never take more than twice the limit. The file and its folder are
/// made at the first line; a line that cannot be written is lost.
class BoundedFile {
public:
    BoundedFile(std::filesystem::path path, std::uintmax_t limit) : path(std::move(path)), limit(limit) {}

    void AppendLine(std::string_view line);

private:
    void Open();

    std::filesystem::path path;
    std::uintmax_t limit;
    std::uintmax_t size = 0;
    std::ofstream file;
};

}  // namespace fivelane::platform
