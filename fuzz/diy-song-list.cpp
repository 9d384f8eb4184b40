// The stored list of DIY songs, as any text, with a song saved to it and taken off again. The first line of
// an input is the stored list and the rest is the song's name. A saved song is listed, one that is taken
// off is not, and every other song stays where it was. A name that the list cannot hold is left out.

#include <algorithm>

#include "audio/diy/DIYSoundDataManager.h"
#include "core/save/Stored.h"
#include "support/FuzzSetup.h"

namespace {

/// The songs of a list, without the empty entries that a removal leaves.
std::vector<std::string> Songs(std::vector<std::string> names, const std::string& leaving = {}) {
    std::erase_if(names, [&](const std::string& name) { return name.empty() || name == leaving; });
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fivelane;
    fuzz::Launched();
    const std::string_view input = fuzz::AsText(data, size);
    const std::size_t end = std::min(input.find('\n'), input.size());
    const std::string name(input.substr(std::min(end + 1, input.size())));
    Store::Write("SavedDIYSongList", input.substr(0, end));

    DIYSoundDataManager& songs = DIYSoundDataManager::Instance();
    const std::vector<std::string> before = Songs(songs.GetSavedDIYSong());
    songs.SaveDIYSong(name);
    const std::vector<std::string> saved = Songs(songs.GetSavedDIYSong());
    const bool holdable = name.find('\x1f') == std::string::npos;
    fuzz::Require(name.empty() || !holdable || std::ranges::count(saved, name) > 0, "a saved song is listed");
    fuzz::Require(Songs(saved, name) == Songs(before, name), "saving a song keeps every other one");

    songs.RemoveSavedDIYSong(name);
    const std::vector<std::string> removed = Songs(songs.GetSavedDIYSong());
    fuzz::Require(std::ranges::count(removed, name) == 0, "a song taken off is not listed");
    fuzz::Require(removed == Songs(before, name), "taking a song off keeps every other one");
    return 0;
}
