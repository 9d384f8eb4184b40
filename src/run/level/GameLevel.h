#pragma once

#include "core/tables/NoteData.h"
#include "run/LevelComponent.h"

namespace fivelane {

struct SongLevelData;

/// Sets a level scene up for one song.
class GameLevel : public LevelComponent<GameLevel> {
public:
    /// Takes the song's chart and audio, which the loader has fetched, and lays the road a moment later.
    /// False when there is no song, or its chart does not parse.
    bool LoadLevel(const SongLevelData* data);

    void StartGamePlay();
    void PauseGameplay();

private:
    void HandOutChart(std::vector<NoteData> rows);
    void BuildRoad();

    const SongLevelData* playSongData = nullptr;
};

}  // namespace fivelane
