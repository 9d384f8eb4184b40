/*
 * Lists the song tables that can be forced and switches to one of them. `Choose` loads the table
 * as a test, then reloads the live songs, stores the choice and refreshes the list on screen.
 */
#include "devtools/gm/SongTables.h"

#include <nlohmann/json.hpp>

#include "core/save/DataManager.h"
#include "core/tables/SongData.h"
#include "core/util/Strings.h"
#include "engine/CurrentPlatform.h"
#include "platform/Files.h"
#include "run/Seams.h"

namespace fivelane::SongTables {

std::vector<std::string> Names() {
    const auto text = platform::ReadFile(CurrentPlatform().paths.assets / "LocalData/Tables.json");
    std::vector<std::string> names;
    // A file that cannot be read counts as an empty list. With exceptions off, malformed text
    // gives a discarded value, which adds no name.
    for (const auto& entry : nlohmann::json::parse(text.value_or("[]"), nullptr, false)) {
        const std::string name = entry.is_string() ? entry.get<std::string>() : "";
        if (Contains(name, "sounddata") || Contains(name, "SoundData")) names.push_back(name);
    }
    return names;
}

std::string PathOf(const std::string& name) { return "Tables/" + name; }

bool Choose(const std::string& name) {
    // Tried first: a stored choice that does not parse would leave every later start without songs.
    if (LoadTableRows<SongLevelData>(PathOf(name)).empty()) return false;
    SongDataManager::Instance().Reload(name);
    DataManager::UseReloadSongDataTable.Set(true);
    DataManager::ReloadSongDataTableName.Set(name);
    // Comes after the reload, so that the list is drawn from the new songs.
    RunBoards::Instance().RefreshSongList();
    return true;
}

}  // namespace fivelane::SongTables
