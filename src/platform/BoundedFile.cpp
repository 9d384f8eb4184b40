/*
 * Appends lines to a file opened at the first one, counting its bytes so that it is set aside
 * before a line would pass the limit.
 */
#include "platform/BoundedFile.h"

namespace fivelane::platform {
namespace fs = std::filesystem;

void BoundedFile::Open() {
    std::error_code failed;
    fs::create_directories(path.parent_path(), failed);
    size = fs::file_size(path, failed);
    if (failed) size = 0;
    file.open(path, std::ios::app);
}

void BoundedFile::AppendLine(std::string_view line) {
    // With a limit of 100 a line is cut to 50 bytes, so it fits in a fresh file together with its
    // newline.
    line = line.substr(0, limit / 2);
    if (!file.is_open()) Open();
    if (size + line.size() + 1 > limit) {
        file.close();
        std::error_code ignored;
        fs::rename(path, fs::path(path) += ".old", ignored);
        Open();
    }
    file.clear();  // A disk that was full may have room again.
    file << line << '\n' << std::flush;
    size += line.size() + 1;
}

}  // namespace fivelane::platform
