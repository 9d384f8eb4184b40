#pragma once

// The names of the player's own songs: what each file is called, shown and told apart by. Every board that
// shows such a song shows what this gives. Any thread, but for `ShowTitle`.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fivelane {

struct DIYData;
struct SongLevelData;
class Text;

/// One of the player's audio files.
struct SoundFile {
    std::string soundName;  ///< the name of its song: see `NameSoundFiles`
    std::string soundPath;
    std::string shownName;  ///< `ShownSongName` of `soundName`, as it is shown and searched
};

/// Gives each file a song name of its own. A file is named as it always was, after its name without the
/// extension, unless other files of the scan would be drawn alike (`Utf8::LookOf`): then each of them gets,
/// in brackets, as little as tells it apart: the fewest of its folders from the bottom up; with them, in one
/// folder, its extension in lower case, or as written where only its case differs; and where even that is
/// the same, as with names that differ only in how they are stored or in what is not drawn, a number in the
/// order of their paths, as in "Track 01 (Album A)", "Tune (MP3)" or "Café (2)". A file directly in `folder`
/// has no folder to show. No two files are drawn alike. Paths are full; `untitled` shows a name that is
/// blank.
std::vector<SoundFile> NameSoundFiles(const std::filesystem::path& folder,
                                      const std::vector<std::string>& paths, std::string_view untitled = "");

/// The name of the song of `file` before anything tells it apart: the file's name without the extension,
/// on one line (see `Utf8::OnOneLine`) and with each byte that is not UTF-8 read as U+FFFD, so that it can
/// be listed, saved and typed as it is shown.
std::string SongNameOf(const std::filesystem::path& file);

/// How the song `name` of the file `file` is shown and searched: composed, on one line, without spaces at
/// the ends of the file's name, and with `untitled` in place of a blank one.
std::string ShownSongName(std::string_view name, std::string_view file, std::string_view untitled);

/// How many of the last graphemes of what `ShownSongName` shows of `name` tell it apart from other files
/// of its name, as the " (Album A)" of "Track 01 (Album A)": what a name cut short must keep.
std::size_t MarkGraphemes(std::string_view name, const std::filesystem::path& file);

/// Shows the song `name` of `file` on `label`, in the language shown, and where the label cuts it, with its
/// mark kept after the ellipsis.
void ShowTitle(Text& label, std::string_view name, const std::filesystem::path& file);
/// The same for a song of the table, which is shown as it stands, or a song of the player's.
void ShowTitle(Text& label, const SongLevelData& song);
void ShowTitle(Text& label, const DIYData& record);

}  // namespace fivelane
