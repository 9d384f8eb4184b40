#include "platform/FileState.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace fivelane::platform {

FileState StateOf(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        switch (errno) {
            case ENOENT:
            case ENOTDIR: return FileState::Gone;
            case EACCES: return FileState::Forbidden;
            default: return FileState::Unreadable;
        }
    }
    if (!S_ISREG(status.st_mode)) return FileState::Gone;  // a folder, or a pipe that no one should read
    if (faccessat(AT_FDCWD, file.c_str(), R_OK, AT_EACCESS) != 0)
        return errno == EACCES ? FileState::Forbidden : FileState::Unreadable;
    return FileState::Present;
}

}  // namespace fivelane::platform
