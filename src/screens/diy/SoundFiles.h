#pragma once

#include <stop_token>
#include <string>
#include <vector>

namespace fivelane {

/// One of the player's audio files.
struct SoundFile {
    std::string soundName;  ///< the file's name without its extension
    std::string soundPath;
};

/// The indexes of the files that still exist and in whose name the regular expression `pattern` is found,
/// in any case. A pattern that is not valid finds none. It asks the disk, so run it in a job.
std::vector<int> FilterSounds(const std::vector<SoundFile>& files, const std::string& pattern,
                              const std::stop_token& stop = {});

}  // namespace fivelane
