#pragma once

#include <functional>
#include <stdexcept>

#include "app/Game.h"
#include "core/framework/Seams.h"
#include "core/tables/SongData.h"
#include "run/level/GameManager.h"
#include "run/level/LevelScenes.h"
#include "session/Session.h"
#include "session/TempFolder.h"

namespace fivelane {

/// The game on the prepare screen of its densest song, played in `scene`.
struct PreparedRun : Session {
    explicit PreparedRun(const LevelScene& scene) : PreparedRun(&scene, {}) {}

    /// In the song's own scene when `scene` is null. `beforeRelaunch` may change the options, and the
    /// settings of the first launch, for the launch that plays.
    PreparedRun(const LevelScene* scene, const std::function<void(PreparedRun&)>& beforeRelaunch) {
        options.data = folder.Path();
        onLaunch = StartGame;
        Launch();
        Await(WndName::gameplay);  // a first launch goes straight into the guide song
        if (beforeRelaunch) beforeRelaunch(*this);
        Step();
        Launch();
        Await(WndName::level);
        SongLevelData* song = std::ranges::max(SongDataManager::Instance().GetAllItem(), {},
                                               [](auto* each) { return each->NoteNum / each->SongTime; });
        if (scene) song->Scene = scene->sceneID;
        GameManager::Instance().EnterGame(song, Event_Type::btn_main_play);
        Await(WndName::gameplay);
    }
    ~PreparedRun() { Quit(); }

    void Await(WndName board) {
        if (!WaitUntil([&] { return GameStatus::Instance().CurrentBoard() == board; }, 30))
            throw std::runtime_error("the game never showed the board " + std::string(NameOf(board)));
        Wait(1);
    }

    TempFolder folder;
};

}  // namespace fivelane
