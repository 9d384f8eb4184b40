#include "platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fivelane::platform {

MappedFile::MappedFile(const std::filesystem::path& file) {
    // Not waiting for a pipe or a device that stands where a file was, which is never mapped.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return;
    struct stat facts {};
    if (fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_size > 0) {
        const auto size = static_cast<size_t>(facts.st_size);
        void* const mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        if (mapped != MAP_FAILED) bytes = {static_cast<const char*>(mapped), size};
    }
    close(descriptor);  // the mapping keeps the file
}

MappedFile::~MappedFile() {
    if (!bytes.empty()) munmap(const_cast<char*>(bytes.data()), bytes.size());
}

}  // namespace fivelane::platform
