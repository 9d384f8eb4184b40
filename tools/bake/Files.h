#pragma once

// Files and text for the bake. Every failure is thrown as a BakeError.

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fivelane::bake {

using Path = std::filesystem::path;

/// A fault in the content or the machine, worded for the person who runs the build.
struct BakeError : std::runtime_error {
    template <class... Args>
    explicit BakeError(fmt::format_string<Args...> text, Args&&... args)
        : std::runtime_error(fmt::format(text, std::forward<Args>(args)...)) {}
};

/// Runs `work`, and names `source` in front of any error that it throws.
template <class Work>
void Within(const Path& source, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw BakeError("{}: {}", source.string(), error.what());
    }
}

std::string ReadFile(const Path& file);

/// Replaces `file` whole or not at all, making its folder if need be.
void WriteFile(const Path& file, std::string_view bytes);

/// A nameless file, for the programs and libraries that will not work in memory.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string_view bytes = {});

    /// Stands at the start of the file.
    int Descriptor() const;
    /// The whole file.
    std::string Read() const;

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
};

/// Every file below `folder`, sorted; none if the folder is missing. An empty `extension` matches all.
std::vector<Path> FilesUnder(const Path& folder, std::string_view extension = {});

/// The 20 bytes of the SHA-1 digest.
std::string Sha1(std::string_view bytes);

/// The trimmed lines of `text`, without empty ones and those that start with '#'.
std::vector<std::string> ContentLines(std::string_view text);

/// The pieces of `text` between separators, trimmed, without empty ones.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace fivelane::bake
