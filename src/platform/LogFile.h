#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/Log.h"

namespace fivelane::platform {

/// Copies the log to a `BoundedFile` for as long as it lives.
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
