/*
 * Reads a folder's sounds whole on the first request and answers later ones from a map kept per
 * launch. Single clips are found by splitting their path into folder and name.
 */
#include "engine/sound/BuiltInClips.h"

#include <fmt/format.h>

#include "engine/CurrentPlatform.h"
#include "engine/Faults.h"
#include "engine/PerLaunch.h"
#include "platform/Files.h"

namespace fivelane {
namespace {

struct ClipFolders : std::map<std::string, AudioClipsByName> {};

}  // namespace

const AudioClipsByName& BuiltInClips(std::string_view folder) {
    // The entry is added before any reading, so a missing or empty folder is remembered as empty
    // and not searched again.
    const auto [entry, isNew] = PerLaunch<ClipFolders>().try_emplace(std::string(folder));
    if (!isNew) return entry->second;

    std::error_code missing;
    for (const auto& file :
         std::filesystem::directory_iterator(CurrentPlatform().paths.assets / folder, missing)) {
        // The game's own sounds are small, and held whole, as a download is.
        std::optional<std::string> bytes = platform::ReadFile(file.path());
        if (const AudioClipPtr clip =
                bytes ? AudioClip::FromBytes(file.path().stem().string(), std::move(*bytes)) : nullptr)
            entry->second[clip->name] = clip;
    }
    // The reference outlives later calls for other folders, since map insertions do not move
    // existing entries.
    return entry->second;
}

AudioClipPtr BuiltInClip(std::string_view path) {
    const std::filesystem::path place(path);
    const AudioClipsByName& clips = BuiltInClips(place.parent_path().string());
    if (const auto found = clips.find(place.filename().string()); found != clips.end()) return found->second;
    Faults::Report(fmt::format("Missing sound {}", path));
    return nullptr;
}

}  // namespace fivelane
