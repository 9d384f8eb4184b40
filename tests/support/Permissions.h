#pragma once

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fivelane {

/// While it lives, this thread, and every thread it starts, is held to the rights of files and folders as
/// any player's game is: a root user's right to override them is set aside, and given back at the end.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride() {
        if (geteuid() != 0) return;  // held to them already
        if (syscall(SYS_capget, &header, before.data()) != 0) return;
        std::array<__user_cap_data_struct, 2> without = before;
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            without[static_cast<std::size_t>(capability / 32)].effective &= ~(1U << (capability % 32));
        dropped = syscall(SYS_capset, &header, without.data()) == 0;
    }
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;
    ~WithoutPermissionOverride() {
        if (dropped) syscall(SYS_capset, &header, before.data());
    }

    bool Holds() const { return geteuid() != 0 || dropped; }
    static std::string Why() {
        return "the root user's right to override permissions could not be set aside";
    }

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> before{};
    bool dropped = false;
};

/// A folder that can be closed to everyone, and is open again when this ends, so that it can be removed.
class FolderLocked {
public:
    explicit FolderLocked(std::filesystem::path folder) : folder(std::move(folder)) {}
    FolderLocked(const FolderLocked&) = delete;
    FolderLocked& operator=(const FolderLocked&) = delete;
    ~FolderLocked() { Unlock(); }

    void Lock() const { chmod(folder.c_str(), 0); }
    void Unlock() const { chmod(folder.c_str(), S_IRWXU | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH); }

private:
    std::filesystem::path folder;
};

}  // namespace fivelane
