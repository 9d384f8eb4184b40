#pragma once

#include <filesystem>

namespace fivelane::platform {

/// Where the baked assets are: `assets` beside the running program or, once it is installed,
/// `../share/fivelane/assets`. Any thread may ask.
std::filesystem::path AssetFolder();

}  // namespace fivelane::platform
