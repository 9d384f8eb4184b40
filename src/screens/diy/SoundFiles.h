#pragma once

#include <filesystem>
#include <stop_token>
#include <string>
#include <vector>

namespace fivelane {

/// One of the player's audio files.
struct SoundFile {
    std::string soundName;  ///< the name of its song: see `NameSoundFiles`
    std::string soundPath;
    std::string shownName;  ///< `soundName` in composed form, as it is shown and searched
};

/// Gives each file a song name of its own. A file is named as it always was, after its name without the
/// extension, unless that name, in composed form, is shared with other files of the scan: then each of them
/// gets, in brackets, as much of its folder path (and, in one folder, its extension) as tells it apart, as in
/// "Track 01 (Album A)". A file directly in `folder` keeps the bare name. Paths are full, names unique.
std::vector<SoundFile> NameSoundFiles(const std::filesystem::path& folder,
                                      const std::vector<std::string>& paths);

/// The indexes of the files that still exist and in whose shown name the regular expression `pattern`, in
/// composed form, is found, in any case. A pattern that is not valid finds none. It asks the disk, so run it
/// in a job.
std::vector<int> FilterSounds(const std::vector<SoundFile>& files, const std::string& pattern,
                              const std::stop_token& stop = {});

}  // namespace fivelane
