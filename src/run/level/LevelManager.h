#pragma once

#include "core/framework/MonoSingleton.h"
#include "engine/Event.h"

namespace fivelane {

class GameLevel;
struct SongLevelData;

/// Loads a song's audio, chart and level scene on top of the home scene, and unloads them again.
class LevelManager : public MonoSingleton<LevelManager> {
public:
    enum class LevelType { Common, DIY };

    /// Each with the song's id.
    Event<int> OnLevelLoadStart, OnLevelLoadFinish, OnLevelStarts;
    Event<> OnLevelUnloadFinish;

    /// Stands in for a negative id, which every DIY song has.
    int debugSongId = 1001;
    int playSongId = -1;
    /// The song of the current or last run; null before the first.
    SongLevelData* playSongData = nullptr;
    LevelType levelType = LevelType::Common;
    /// The level scene being loaded or played. It outlasts an unload, so that the level can be replayed.
    std::string currentLevelName;
    /// From the start of a load until the unload.
    bool isLevelLoaded = false;
    /// Set by the loading board's back button.
    bool isLoadingButtonBack = false;

    /// Ends on the gameplay board or, with a toast, on the song list.
    void LoadLevel(std::string levelName);
    void ReloadLevel() { LoadLevel(currentLevelName); }
    void BreakLoadLevelAdditive();
    /// The level's objects last until the end of the frame.
    void UnloadLoadedLevel();
    /// Abandons a load or a run for the song list.
    void BackToHomeScene();

    void StartLevelGameplay();
    void PauseLevelGameplay();
    void ResumeLevelGameplay();

    /// The song's audio file; empty when the table has no such song.
    static std::string LevelIdToSongName(int songId);

private:
    struct SongFetch;

    Routine LoadLevelAdditive(std::string levelName);
    void ResolveSong();
    void FetchSong(SongFetch& fetch) const;
    Routine jindu();
    Routine OpenScene(std::string levelName);
    Routine FailLoad();
    void FinishLoad();

    Ref<GameLevel> currentLevel;
};

}  // namespace fivelane
