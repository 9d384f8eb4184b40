#pragma once

#include <filesystem>

namespace fivelane::platform {

/// What can be told of a file by asking for it, without reading it.
enum class FileState {
    Present,     ///< a file that may be read
    Gone,        ///< nothing is at its path, or something that is not a file
    Forbidden,   ///< the game may not reach it: a folder on the way or the file itself withholds the right
    Unreadable,  ///< the device could not say, as when a card is being taken out
};

/// Asks the file system about `file` just now, by the effective ids of the game. Only `Gone` says that the
/// file is known not to be there. Any thread.
FileState StateOf(const std::filesystem::path& file);
/// Whether `StateOf(file)` is `Gone`, in one question to the file system.
bool IsGone(const std::filesystem::path& file);

}  // namespace fivelane::platform
