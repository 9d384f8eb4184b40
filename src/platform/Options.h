#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace fivelane::platform {

/// Whose rules apply where phones differ.
enum class Os { Android, Ios };

/// In pixels.
struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// How one launch is set up. An empty path means the usual place.
struct Options {
    std::filesystem::path data;      ///< Saves, cache and log.
    std::filesystem::path music;     ///< The player's own audio files.
    std::filesystem::path assets;    ///< What the bake step wrote.
    std::filesystem::path settings;  ///< A JSON file that overrides the built-in settings key by key.
    std::string settingsJson;        ///< Further overrides, applied after the file's.
    std::optional<Size> size;        ///< Empty fits the display, or is 540 x 960 when headless.
    Os os = Os::Android;
    bool verbose = false;  ///< Log to the terminal too.

    /// No window and no sound card, and fixed device facts in place of this machine's.
    bool headless = false;
    /// When set, time moves by exactly one frame of this rate each frame, however long the frame took.
    std::optional<int> steppedFps;
    std::optional<std::chrono::system_clock::time_point> date;  ///< The calendar at launch.
    std::optional<std::uint32_t> seed;                          ///< Of the game's random numbers.
    std::string language;                                       ///< The system's, such as "French".
    std::filesystem::path record;                               ///< A WAV file that receives the mix.
    bool continueRecord = false;                                ///< Add to that file instead of replacing it.
};

}  // namespace fivelane::platform
