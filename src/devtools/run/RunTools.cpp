/*
 * Hooks the developer tools into a run. `OnStart` subscribes to the game's events and the buttons,
 * `OnFrame` decides whether the buttons show, and the tuning panel is built on its first opening
 * and destroyed when a level has unloaded.
 */
#include "devtools/run/RunTools.h"

#include "devtools/aids/CarAids.h"
#include "devtools/gm/BackDoorManager.h"
#include "devtools/run/AutoDrive.h"
#include "run/car/Car1.h"
#include "run/car/PlayerController.h"
#include "run/level/GameManager.h"
#include "run/level/LevelManager.h"
#include "ui/windows/GuiRectAnim.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

/// What is added here ends with the run.
Object& PlayerObject() { return PlayerController::Instance()->GetObject(); }

}  // namespace

void RunTools::OnStart() {
    GameManager& game = GameManager::Instance();
    // The first event adds the component and later ones find it again, so its place in the chart
    // is kept.
    game.autoDriveFrame.Subscribe(*this, [] { PlayerObject().GetOrAdd<AutoDrive>().FollowSong(); });
    game.OnGameStart.Subscribe(*this, [] {
        PlayerObject().Add<CarQulity>(PlayerController::Instance()->CarScript->Look().CarBodyShake);
    });

    for (const auto& button : {openTuning, openGm})
        button->onClick.Subscribe(game, &GameManager::OnClickSetPause);
    openTuning->onClick.Subscribe(*this, [this] {
        if (!tuningPanel) NewTuningPanel();
        tuningPanel->Show();
    });
    openGm->onClick.Subscribe(*this, BackDoorManager::OnBloomDebug);
    LevelManager::Instance().OnLevelUnloadFinish.Subscribe(*this, &RunTools::EndTuningPanel);
}

void RunTools::NewTuningPanel() {
    BuildTuningPanel(*this);
    // `closeTuning` is filled by the build, so it can be subscribed to only afterwards.
    closeTuning->onClick.Subscribe(*this, [this] { tuningPanel->Hide(); });
}

void RunTools::EndTuningPanel() {
    // The panel may not have been opened in this run. Clearing the ref makes the next click build
    // a new one.
    if (tuningPanel) tuningPanel->GetObject().Destroy();
    tuningPanel = nullptr;
    closeTuning = nullptr;
}

void RunTools::OnFrame() {
    // Outside a run there is no player, and `inRun` then keeps the toggle from being asked at all.
    const bool inRun =
        PlayerController::Instance() && WindowManager::Instance()->currentBoard != WndName::loading;
    runButtons->SetActive(inRun && BackDoorManager::Instance()->tuningToggle->IsOn());
}

}  // namespace fivelane
