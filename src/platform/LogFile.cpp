/*
 * Puts itself in front of the current log sink, writes each line to a file and passes it on to the
 * sink it displaced.
 */
#include "platform/LogFile.h"

#include <fmt/chrono.h>

#include <cstdio>

#include "platform/BoundedFile.h"

namespace fivelane::platform {
namespace fs = std::filesystem;

struct LogFile::Writer {
    BoundedFile file;
    bool alsoToTerminal;

    void Write(Log::Level level, std::string_view text) {
        constexpr std::string_view LevelLetters = "IWE";
        const std::string line = fmt::format("{:%F %T} {} {}", fmt::localtime(std::time(nullptr)),
                                             LevelLetters[static_cast<int>(level)], text);
        if (alsoToTerminal) std::fputs((line + '\n').c_str(), stderr);
        file.AppendLine(line);
    }
};

LogFile::LogFile(fs::path path, bool alsoToTerminal, std::uintmax_t limit)
    : writer(std::make_unique<Writer>(Writer{BoundedFile(std::move(path), limit), alsoToTerminal})) {
    // The old sink must be stored before the new one can run; lines that other threads write
    // between the two calls are dropped.
    previous = Log::SetSink({});
    Log::SetSink([this](Log::Level level, std::string_view text) {
        writer->Write(level, text);
        if (previous) previous(level, text);
    });
}

// SetSink takes the log's mutex, so this waits for a line being written before the writer goes.
LogFile::~LogFile() { Log::SetSink(previous); }

}  // namespace fivelane::platform
