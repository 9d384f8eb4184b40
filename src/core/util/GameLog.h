#pragma once

// Developer diagnostics with a level and a threshold, written to the log. Main thread only.

#include <fmt/format.h>

namespace fivelane {

enum class EDebugLevel { Debug = 1, Info, Warn, Error, Exception };

namespace GameLog {

/// Lines below this level are neither formatted nor written. A launch starts with every level on.
EDebugLevel DebugLevel();
void SetDebugLevel(EDebugLevel level);

void Write(EDebugLevel level, fmt::string_view text, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> text, Args&&... args) {
    Write(EDebugLevel::Debug, text, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<Args...> text, Args&&... args) {
    Write(EDebugLevel::Info, text, fmt::make_format_args(args...));
}

template <class... Args>
void Warn(fmt::format_string<Args...> text, Args&&... args) {
    Write(EDebugLevel::Warn, text, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> text, Args&&... args) {
    Write(EDebugLevel::Error, text, fmt::make_format_args(args...));
}

}  // namespace GameLog
}  // namespace fivelane
