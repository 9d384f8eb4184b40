#pragma once

// The folders and groups of the resource layer.

#include <string>
#include <string_view>

namespace fivelane::Const {

inline constexpr char SongPath[] = "Songs";
inline constexpr char NotePath[] = "Notes";
inline constexpr char ImagePath[] = "Images";
inline constexpr char ResTables[] = "Tables";

/// Ends the names of the config group and the list of lists, so that a server can hold several generations.
inline constexpr char RES_VER[] = "-210";
/// The group of songs, charts and covers, loaded on demand.
inline constexpr char RES_GROUP_RES[] = "resources";
/// The group of tables and the language table, loaded whole at start-up.
inline constexpr char RES_GROUP_CONFIG[] = "config-210";
/// The folder and the name of the list of lists.
inline constexpr char RES_BASE[] = "config";
inline constexpr char FILE_VERSION[] = "allver-210.ver.txt";

static_assert(std::string_view(RES_GROUP_CONFIG).ends_with(RES_VER));
static_assert(std::string_view(FILE_VERSION).substr(sizeof("allver") - 1).starts_with(RES_VER));

inline std::string GetSongPath(std::string_view file) {
    return (std::string(SongPath) + '/').append(file) + ".mp3";
}
inline std::string GetNotePath(std::string_view file) {
    return (std::string(NotePath) + '/').append(file) + ".txt";
}
inline std::string GetImagePath(std::string_view file) {
    return (std::string(ImagePath) + '/').append(file) + ".png";
}
inline std::string GetTablePath(std::string_view file) {
    return (std::string(ResTables) + '/').append(file) + ".txt";
}

}  // namespace fivelane::Const
