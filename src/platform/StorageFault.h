#pragma once

#include <filesystem>

namespace fivelane::platform {

/// Why a file could not be written, as the player is told it.
enum class StorageFault {
    None,
    Full,        ///< no room, or a fault of the disk that says no more
    ReadOnly,    ///< the folder or the file may not be written
    Missing,     ///< the data folder is gone, and something else stands in its place or it cannot be made
    Damaged,     ///< the file is damaged in a way found only while writing it
    Unreadable,  ///< the file is there but this user may not read it, so it is left as it is
};

/// Asks the file system why `file`, under the player's `dataFolder`, could not be written just now. What is
/// neither read-only nor missing counts as full. Any thread.
StorageFault WhyCannotWrite(const std::filesystem::path& file, const std::filesystem::path& dataFolder);

}  // namespace fivelane::platform
