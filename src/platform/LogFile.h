#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/Log.h"

namespace fivelane::platform {

/// Copies the log to a file for as long as it lives. A file that reaches `limit` bytes becomes
/// "<name>.old", replacing the one before, so the two never take more than twice the limit.
class LogFile {
public:
    static constexpr std::uintmax_t DefaultLimit = 1 << 20;

    LogFile(std::filesystem::path path, bool alsoToTerminal, std::uintmax_t limit = DefaultLimit);
    ~LogFile();

private:
    struct Writer;
    std::unique_ptr<Writer> writer;
    Log::Sink previous;
};

}  // namespace fivelane::platform
