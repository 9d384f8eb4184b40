#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/framework/Singleton.h"
#include "engine/Event.h"

namespace fivelane {

/// The player's audio files on the device, and the DIY songs they have made of them.
class DIYSoundDataManager : public Singleton<DIYSoundDataManager> {
public:
    /// Song name -> path. Each file has a name of its own: its name without the extension, with as much of
    /// its folder as tells it apart where that name repeats.
    std::map<std::string, std::string> sourceDict;
    /// The file picked in the iOS music picker.
    std::string iosDIYPath;

    void Reset() { sourceDict.clear(); }
    void AddSource(const std::string& name, std::string path) { sourceDict[name] = std::move(path); }
    const std::map<std::string, std::string>& GetSourcePath() const { return sourceDict; }

    /// Oldest first. A removed song may have left an empty entry, and so does an empty list.
    std::vector<std::string> GetSavedDIYSong() const;
    /// Leaves out, with a log line, a name with the control character U+001F, which the list cannot hold.
    void SaveDIYSong(const std::string& name);
    /// Takes off every entry of that name; a name with U+001F has none.
    void RemoveSavedDIYSong(const std::string& name);
    /// Keeps each saved song with its file: one whose file `songOfFile` names otherwise now, as when another
    /// file of its name has come or gone, takes that name, and its record goes with it; the name it leaves
    /// keeps nothing (`DIYData::Forget`). Two saved songs of one file so become one, with the better results.
    /// A song whose file is not named keeps its name. Paths are as the scan gives them.
    using SongOfFile = std::unordered_map<std::string, std::string>;
    void FollowFiles(const SongOfFile& songOfFile);

    bool FirstPoint() const;
    void SetFirstPoint(bool value);

    /// DIY songs are never rationed, whatever was stored.
    bool CanPlayDIY() const { return true; }
    void SetCanPlayDIY(bool value);
    Event<bool> OnCanPlayDIYChange;
};

}  // namespace fivelane
