#include "audio/diy/DIYSoundDataManager.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "core/util/Strings.h"
#include "engine/CurrentPlatform.h"

namespace fivelane {
namespace {

constexpr char SavedListKey[] = "SavedDIYSongList";

// Names are stored between bars, so a bar inside a name is stored as this control character.
constexpr char BarInName[] = "\x1f";

platform::Preferences& Store() { return CurrentPlatform().preferences; }

std::vector<std::string> StoredEntries() { return SplitToStrings(Store().GetString(SavedListKey), '|'); }

std::string EntryOf(const std::string& name) { return ReplaceAll(name, "|", BarInName); }

}  // namespace

std::vector<std::string> DIYSoundDataManager::GetSavedDIYSong() const {
    std::vector<std::string> names = StoredEntries();
    for (std::string& name : names) name = ReplaceAll(name, BarInName, "|");
    return names;
}

void DIYSoundDataManager::SaveDIYSong(const std::string& name) {
    const std::string list = Store().GetString(SavedListKey);
    const std::string entry = EntryOf(name);
    if (list.empty()) return Store().SetString(SavedListKey, entry);
    if (std::ranges::count(StoredEntries(), entry) > 0) return;
    Store().SetString(SavedListKey, ReplaceAll(list, "||", "|") + '|' + entry);
}

void DIYSoundDataManager::RemoveSavedDIYSong(const std::string& name) {
    std::vector<std::string> entries = StoredEntries();
    std::ranges::replace(entries, EntryOf(name), std::string());
    Store().SetString(SavedListKey, fmt::to_string(fmt::join(entries, "|")));
}

bool DIYSoundDataManager::FirstPoint() const { return Store().GetInt("FirstPoint", 1) > 0; }

void DIYSoundDataManager::SetFirstPoint(bool value) { Store().SetInt("FirstPoint", value); }

void DIYSoundDataManager::SetCanPlayDIY(bool value) {
    Store().SetInt("CanPlayDIY", value);
    OnCanPlayDIYChange.Raise(value);
}

}  // namespace fivelane
