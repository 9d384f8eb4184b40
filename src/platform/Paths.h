#pragma once

#include <filesystem>

#include "platform/Options.h"

namespace fivelane::platform {

/// Where things are. All paths are absolute.
struct Paths {
    std::filesystem::path assets;  ///< Read only. AssetFolder(), unless the options name another.
    std::filesystem::path data;    ///< The persistent data folder. It exists.
    std::filesystem::path music;   ///< May not exist.
};

/// Throws std::runtime_error, with a line for the player, when the assets or the data folder cannot be had.
Paths FindPaths(const Options& options);

}  // namespace fivelane::platform
