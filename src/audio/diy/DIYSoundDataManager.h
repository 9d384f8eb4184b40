#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "core/mysongs/SavedSongs.h"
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

    /// The saved songs, as `SavedSongs` keeps them.
    std::vector<std::string> GetSavedDIYSong() const { return SavedSongs::Names(); }
    void SaveDIYSong(const std::string& name) { SavedSongs::Save(name); }
    void RemoveSavedDIYSong(const std::string& name) { SavedSongs::Remove(name); }

    bool FirstPoint() const;
    void SetFirstPoint(bool value);

    /// DIY songs are never rationed, whatever was stored.
    bool CanPlayDIY() const { return true; }
    void SetCanPlayDIY(bool value);
    Event<bool> OnCanPlayDIYChange;
};

}  // namespace fivelane
