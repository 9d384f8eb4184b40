#pragma once

#include <filesystem>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace fivelane {

struct SongLevelData;
class Text;

/// One of the player's audio files.
struct SoundFile {
    std::string soundName;  ///< the name of its song: see `NameSoundFiles`
    std::string soundPath;
    std::string shownName;  ///< `ShownSongName` of `soundName`, as it is shown and searched
};

/// Gives each file a song name of its own. A file is named as it always was, after its name without the
/// extension, unless other files of the scan would be shown alike: then each of them gets, in brackets, as
/// little as tells it apart: the fewest of its folders from the bottom up; with them, in one folder, its
/// extension in lower case, or as written where only its case differs; and where even that is the same, as
/// with a name stored once composed and once decomposed, a number in the order of their paths, as in
/// "Track 01 (Album A)", "Tune (MP3)" or "Café (2)". A file directly in `folder` has no folder to show.
/// No two files are shown alike. Paths are full; `untitled` shows a name that is blank.
std::vector<SoundFile> NameSoundFiles(const std::filesystem::path& folder,
                                      const std::vector<std::string>& paths, std::string_view untitled = "");

/// The name of the song of `file` before anything tells it apart: the file's name without the extension,
/// on one line (see `Utf8::OnOneLine`), so that it can be listed, saved and typed as it is shown.
std::string SongNameOf(const std::filesystem::path& file);

/// How the song `name` of the file `file` is shown and searched: composed, on one line, and with `untitled`
/// in place of a blank file name. Every board that shows a song of the player's shows this.
std::string ShownSongName(std::string_view name, std::string_view file, std::string_view untitled);

/// How many of the last graphemes of what `ShownSongName` shows of `name` tell it apart from other files
/// of its name, as the " (Album A)" of "Track 01 (Album A)": what a name cut short must keep.
std::size_t MarkGraphemes(std::string_view name, const std::filesystem::path& file);

/// Shows the name of `song` on `label`: a song of the player's by `ShownSongName`, in the language shown,
/// and where it is cut, cut before its mark; any other as it stands.
void ShowTitle(Text& label, const SongLevelData& song);

/// The indexes of the files that still exist and in whose shown name the regular expression `pattern`, in
/// composed form, is found, in any case. A pattern that is not valid finds none. It asks the disk, so run it
/// in a job.
std::vector<int> FilterSounds(const std::vector<SoundFile>& files, const std::string& pattern,
                              const std::stop_token& stop = {});

}  // namespace fivelane
