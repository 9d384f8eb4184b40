/*
 * Finds the player's audio files by walking a folder in a job. Scan gives the whole list and Pick
 * one path; both copy what they need into the job, so it never reaches back into this object.
 */
#include "platform/MusicLibrary.h"

#include <algorithm>
#include <array>
#include <set>

#include "platform/Ascii.h"
#include "platform/Settings.h"

namespace fivelane::platform {
namespace fs = std::filesystem;
namespace {

/// What phones, music shops and recorders name their audio files. What is inside decides how it is read.
bool IsAudio(const fs::path& file) {
    constexpr std::array<std::string_view, 19> Extensions{
        ".mp3", ".ogg", ".oga", ".opus", ".flac", ".wav",  ".m4a", ".m4b",  ".mp4", ".aac",
        ".3gp", ".3ga", ".amr", ".wma",  ".webm", ".weba", ".aif", ".aiff", ".aifc"};
    return std::ranges::count(Extensions, AsciiLower(file.extension().string())) > 0;
}

/// Follows links, visiting each folder once. Hidden entries and folders that cannot be read are passed over.
std::vector<std::string> AudioFilesIn(const fs::path& root, const std::stop_token& stop) {
    std::vector<std::string> files;
    std::set<fs::path> visited;
    // A stop is noticed between folders, and the files found so far are still returned.
    for (std::vector<fs::path> folders{root}; !folders.empty() && !stop.stop_requested();) {
        const fs::path folder = std::move(folders.back());
        folders.pop_back();
        std::error_code error;
        // The canonical path is the same by whichever link a folder is reached, so a link back to
        // a parent ends here instead of looping.
        if (!visited.insert(fs::canonical(folder, error)).second) continue;
        for (fs::directory_iterator entry(folder, error); !error && entry != end(entry);
             entry.increment(error)) {
            std::error_code ignored;
            if (entry->path().filename().string().starts_with('.')) continue;
            if (entry->is_directory(ignored)) folders.push_back(*entry);
            if (entry->is_regular_file(ignored) && IsAudio(*entry)) files.push_back(entry->path());
        }
    }
    // A directory is listed in no set order; sorting lets Pick's turns step through a steady
    // sequence.
    std::ranges::sort(files);
    return files;
}

}  // namespace

MusicLibrary::MusicLibrary(fs::path folder, const Settings& settings, Jobs& jobs)
    : folder(std::move(folder)), pickedSong(settings.Text("device.pickedSong")), jobs(jobs) {}

Job<std::vector<std::string>> MusicLibrary::Scan() {
    return jobs.Run([root = folder](const std::stop_token& stop) { return AudioFilesIn(root, stop); });
}

Job<std::string> MusicLibrary::Pick() {
    // The turn is taken when Pick is called, not when the job runs: with two files, turns 0, 1 and
    // 2 give the first, the second and the first again.
    return jobs.Run([root = folder, chosen = pickedSong, turn = picks++](const std::stop_token& stop) {
        if (!chosen.empty()) return (root / chosen).string();
        const auto files = AudioFilesIn(root, stop);
        return files.empty() ? std::string() : files[turn % files.size()];
    });
}

}  // namespace fivelane::platform
