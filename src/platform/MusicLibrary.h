#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Jobs.h"

namespace fivelane::platform {

class Settings;

/// The player's own audio files. Main thread only.
class MusicLibrary {
public:
    MusicLibrary(std::filesystem::path folder, const Settings& settings, Jobs& jobs);

    const std::filesystem::path& Folder() const { return folder; }

    /// The full paths of the audio files in the folder and below it (MP3, M4A and MP4, AAC, 3GP and AMR, WMA,
    /// WebM, Ogg and Opus, FLAC, WAV and AIFF), sorted.
    Job<std::vector<std::string>> Scan();

    /// Stands in for the iOS music picker: gives the setting "device.pickedSong" (a path from the folder), or
    /// else each time the next file of the scan. Empty means that the player picked nothing.
    Job<std::string> Pick();

private:
    std::filesystem::path folder;
    std::string pickedSong;
    Jobs& jobs;
    std::size_t picks = 0;
};

}  // namespace fivelane::platform
