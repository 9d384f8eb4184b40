#pragma once

// What the fuzz targets share: one headless launch for the whole run, and the checks that end it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Options.h"
#include "session/Session.h"
#include "session/TempFolder.h"

namespace fivelane::fuzz {

/// A launch on its own data and music folders, made at the first call and kept until the program ends.
/// `configure` may change its options before that first launch; later calls ignore it.
Session& Launched(const std::function<void(platform::Options&, const TempFolder&)>& configure = {});

/// The same, with the shipped tables and language table readable, as after start-up. For the targets that
/// read what the tables hold.
Session& LaunchedWithContent();

/// The folder that holds the launch's data and music folders, "data" and "music".
const TempFolder& Folder();

/// The bytes of one input as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Ends the run with a report when a property that the game relies on does not hold.
void Require(bool holds, std::string_view what);

}  // namespace fivelane::fuzz
