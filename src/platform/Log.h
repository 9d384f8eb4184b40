#pragma once

// The process-wide log. Any thread may write to it.

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace fivelane::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends every later line to `sink`, one call at a time, and returns the sink it replaces.
/// With an empty sink, which is how a process starts, lines are dropped.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Info, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Warning, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Error, fmt::format(text, std::forward<Args>(args)...));
}

}  // namespace fivelane::Log
