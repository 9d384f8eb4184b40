/*
 * Passes each line to the one current sink under a mutex, so a sink must neither write to the log
 * nor call SetSink.
 */
#include "platform/Log.h"

#include <mutex>
#include <utility>

namespace fivelane::Log {
namespace {

std::mutex sinkMutex;
Sink currentSink;

}  // namespace

Sink SetSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view line) {
    const std::lock_guard lock(sinkMutex);
    if (currentSink) currentSink(level, line);
}

}  // namespace fivelane::Log
