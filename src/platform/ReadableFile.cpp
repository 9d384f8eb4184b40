#include "platform/ReadableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace fivelane::platform {

ReadableFile::ReadableFile(const std::filesystem::path& path) {
    // Not waiting for a pipe or a device that stands where a file was, which is never read.
    descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return;
    struct stat facts {};
    if (fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        close(descriptor);
        descriptor = -1;
        return;
    }
    size = facts.st_size;
}

ReadableFile::~ReadableFile() {
    if (descriptor >= 0) close(descriptor);
}

std::int64_t ReadableFile::ReadAt(std::int64_t offset, std::span<char> into) const {
    if (descriptor < 0 || failed || offset < 0 || offset >= size) return 0;
    into = into.first(static_cast<size_t>(std::min<std::int64_t>(std::ssize(into), size - offset)));
    size_t done = 0;
    while (done < into.size()) {
        const ssize_t read = pread(descriptor, into.data() + done, into.size() - done,
                                   static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) {
            // Cut short by another program, on a card taken out, or on a disk that fails.
            failed = true;
            return 0;
        }
        done += static_cast<size_t>(read);
    }
    return static_cast<std::int64_t>(done);
}

}  // namespace fivelane::platform
