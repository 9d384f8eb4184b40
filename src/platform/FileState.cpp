#include "platform/FileState.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace fivelane::platform {

namespace {

/// What `stat` alone tells, and `Present` where it would take the file's own rights to tell more.
FileState StatedState(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        switch (errno) {
            case ENOENT:
            case ENOTDIR: return FileState::Gone;
            case EACCES: return FileState::Forbidden;
            default: return FileState::Unreadable;
        }
    }
    return S_ISREG(status.st_mode) ? FileState::Present
                                   : FileState::Gone;  // a folder, or a pipe no one reads
}

}  // namespace

bool IsGone(const std::filesystem::path& file) { return StatedState(file) == FileState::Gone; }

FileState StateOf(const std::filesystem::path& file) {
    if (const FileState stated = StatedState(file); stated != FileState::Present) return stated;
    if (faccessat(AT_FDCWD, file.c_str(), R_OK, AT_EACCESS) != 0)
        return errno == EACCES ? FileState::Forbidden : FileState::Unreadable;
    return FileState::Present;
}

}  // namespace fivelane::platform
