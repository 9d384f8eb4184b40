#pragma once

// Whole-file reading and writing. Any thread.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fivelane::platform {

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes beside the file, then renames, so that a kill leaves the old bytes or the new ones.
/// Makes missing folders. A failure is logged and leaves the old file.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace fivelane::platform
