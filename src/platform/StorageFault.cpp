#include "platform/StorageFault.h"

#include <fcntl.h>
#include <unistd.h>

namespace fivelane::platform {
namespace fs = std::filesystem;
namespace {

// By the effective ids, as the write itself went.
bool MayWrite(const fs::path& path) { return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

}  // namespace

StorageFault WhyCannotWrite(const fs::path& file, const fs::path& dataFolder) {
    std::error_code error;
    if (!fs::is_directory(dataFolder, error)) return StorageFault::Missing;
    // The folders that a write would have made count as the nearest one that is there.
    fs::path folder = file.parent_path();
    while (!fs::exists(folder, error) && folder.has_relative_path()) folder = folder.parent_path();
    if (!fs::is_directory(folder, error)) return StorageFault::Missing;
    if (!MayWrite(folder) || (fs::exists(file, error) && !MayWrite(file))) return StorageFault::ReadOnly;
    return StorageFault::Full;
}

}  // namespace fivelane::platform
