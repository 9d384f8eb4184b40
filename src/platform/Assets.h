#pragma once

#include <filesystem>

namespace fivelane::platform {

/// Where the baked assets are: the folder `assets` beside the running program. Any thread may ask.
std::filesystem::path AssetFolder();

}  // namespace fivelane::platform
