#include "audio/diy/DIYSoundDataManager.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "core/save/Stored.h"
#include "core/util/Strings.h"
#include "platform/Log.h"

namespace fivelane {
namespace {

constexpr Stored<std::string> SavedList{"SavedDIYSongList"};
constexpr Stored<int> FirstPointFlag{"FirstPoint", 1};

// Names are stored between bars, so a bar inside a name is stored as this control character.
constexpr char BarInName[] = "\x1f";

std::vector<std::string> StoredEntries() { return SplitToStrings(SavedList.Get(), '|'); }

std::string EntryOf(const std::string& name) { return ReplaceAll(name, "|", BarInName); }

}  // namespace

std::vector<std::string> DIYSoundDataManager::GetSavedDIYSong() const {
    std::vector<std::string> names = StoredEntries();
    for (std::string& name : names) name = ReplaceAll(name, BarInName, "|");
    return names;
}

void DIYSoundDataManager::SaveDIYSong(const std::string& name) {
    // Such a name would read back with a bar in its place, and match no file.
    if (name.find(BarInName) != std::string::npos)
        return Log::Error("The DIY song '{}' has a control character that the list cannot hold", name);
    const std::string list = SavedList.Get();
    const std::string entry = EntryOf(name);
    if (list.empty()) return SavedList.Set(entry);
    if (std::ranges::count(StoredEntries(), entry) > 0) return;
    SavedList.Set(ReplaceAll(list, "||", "|") + '|' + entry);
}

void DIYSoundDataManager::RemoveSavedDIYSong(const std::string& name) {
    // Such a name is never saved, and its entry would be that of the same name with a bar.
    if (name.find(BarInName) != std::string::npos) return;
    std::vector<std::string> entries = StoredEntries();
    std::ranges::replace(entries, EntryOf(name), std::string());
    SavedList.Set(fmt::to_string(fmt::join(entries, "|")));
}

bool DIYSoundDataManager::FirstPoint() const { return FirstPointFlag.Get() > 0; }

void DIYSoundDataManager::SetFirstPoint(bool value) { FirstPointFlag.Set(value ? 1 : 0); }

void DIYSoundDataManager::SetCanPlayDIY(bool value) {
    Store::Write("CanPlayDIY", value);
    OnCanPlayDIYChange.Raise(value);
}

}  // namespace fivelane
