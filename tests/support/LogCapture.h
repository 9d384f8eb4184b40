#pragma once

#include <mutex>
#include <string>

#include "platform/Log.h"

namespace fivelane {

/// Collects the log for as long as it lives. Make it inside one launch, or around whole launches.
class LogCapture {
public:
    LogCapture()
        : previous(Log::SetSink([this](Log::Level, std::string_view line) {
              const std::lock_guard lock(mutex);
              text.append(line).push_back('\n');
          })) {}
    ~LogCapture() { Log::SetSink(previous); }

    /// Every line so far, each ended by a line feed.
    std::string Text() const {
        const std::lock_guard lock(mutex);
        return text;
    }

private:
    mutable std::mutex mutex;
    std::string text;
    Log::Sink previous;
};

}  // namespace fivelane
