/*
 * Settles the folders of one launch. For data and music an option wins, then the environment or
 * the desktop's configuration, then a default under the home folder. The assets are checked before
 * the data folder is made, so a launch that fails for lack of them leaves no new folder behind.
 */
#include "platform/Paths.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/Assets.h"

namespace fivelane::platform {
namespace fs = std::filesystem;
namespace {

fs::path FolderFromEnvironment(const char* name, const fs::path& fallback) {
    const char* value = std::getenv(name);
    // Unset, empty and relative values all give the fallback.
    return value && value[0] == '/' ? value : fallback;
}

fs::path Home() { return FolderFromEnvironment("HOME", fs::current_path()); }

/// The desktop's music folder, from a line such as XDG_MUSIC_DIR="$HOME/Musik".
fs::path UsersMusicFolder() {
    constexpr std::string_view Prefix = "XDG_MUSIC_DIR=\"";
    constexpr std::string_view InHome = "$HOME/";
    std::ifstream file(FolderFromEnvironment("XDG_CONFIG_HOME", Home() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(Prefix)) continue;
        // For the line above, the prefix is 15 long and the closing quote stands at 26, so the 11
        // characters of $HOME/Musik are kept. Without a closing quote, rfind finds the opening one
        // at 14, and 14 - 15 wraps to npos, which takes the rest of the line.
        const std::string folder = line.substr(Prefix.size(), line.rfind('"') - Prefix.size());
        // The home folder itself is how a desktop says that there is none.
        if (folder == InHome || folder == "$HOME") break;
        return folder.starts_with(InHome) ? Home() / folder.substr(InHome.size()) : fs::path(folder);
    }
    return Home() / "Music";
}

}  // namespace

Paths FindPaths(const Options& options) {
    Paths paths;
    paths.assets = fs::absolute(options.assets.empty() ? AssetFolder() : options.assets);
    if (!fs::exists(paths.assets / "settings.json")) {
        throw std::runtime_error("the game's assets are not in " + paths.assets.string());
    }
    paths.data = options.data.empty()
                     ? FolderFromEnvironment("XDG_DATA_HOME", Home() / ".local/share") / "fivelane"
                     : fs::absolute(options.data);
    paths.music = fs::absolute(options.music.empty() ? UsersMusicFolder() : options.music);

    std::error_code error;
    // A folder that already exists is no error.
    fs::create_directories(paths.data, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("cannot make the data folder {}: {}", paths.data.string(), error.message()));
    }
    return paths;
}

}  // namespace fivelane::platform
