#include "platform/LogFile.h"

#include <fmt/chrono.h>

#include <cstdio>
#include <fstream>

namespace fivelane::platform {
namespace fs = std::filesystem;

struct LogFile::Writer {
    fs::path path;
    bool alsoToTerminal;
    std::uintmax_t limit;
    std::uintmax_t size = 0;
    std::ofstream file;

    void Open() {
        std::error_code missing;
        size = fs::file_size(path, missing);
        if (missing) size = 0;
        file.open(path, std::ios::app);
    }

    void Rotate() {
        file.close();
        std::error_code ignored;
        fs::rename(path, fs::path(path) += ".old", ignored);
        Open();
    }

    void Write(Log::Level level, std::string_view text) {
        constexpr std::string_view LevelLetters = "IWE";
        const std::string line =
            fmt::format("{:%F %T} {} {}\n", fmt::localtime(std::time(nullptr)),
                        LevelLetters[static_cast<int>(level)], text.substr(0, limit / 2));
        if (alsoToTerminal) std::fputs(line.c_str(), stderr);
        if (size + line.size() > limit) Rotate();
        file.clear();  // A disk that was full may have room again.
        file << line << std::flush;
        size += line.size();
    }
};

LogFile::LogFile(fs::path path, bool alsoToTerminal, std::uintmax_t limit)
    : writer(std::make_unique<Writer>(std::move(path), alsoToTerminal, limit)) {
    writer->Open();
    previous = Log::SetSink({});
    Log::SetSink([this](Log::Level level, std::string_view text) {
        writer->Write(level, text);
        if (previous) previous(level, text);
    });
}

LogFile::~LogFile() { Log::SetSink(previous); }

}  // namespace fivelane::platform
