/*
 * Starts the game by connecting its layers and opening the splash scene. The seams and the board
 * status are installed first, then scenes and templates are registered, and last the splash scene
 * is loaded by name. The status object holds no state of its own: it asks the run's managers at
 * each call.
 */
#include "app/Game.h"

#include "app/HomeScene.h"
#include "app/SplashScene.h"
#include "engine/CurrentPlatform.h"
#include "run/level/GameManager.h"
#include "run/level/LevelManager.h"
#include "run/level/LevelScenes.h"
#include "screens/ScreenBoards.h"
#include "ui/widgets/RenderWidgets.h"
#include "ui/windows/UiSeams.h"

namespace fivelane {
namespace {

class AppStatus final : public BoardStatus {
public:
    bool IsEnteringRun() const override { return GameManager::Instance().PrepareEnterGame; }
    bool IsRunMoving() const override { return GameManager::Instance().IsPlaying; }
    SongLevelData* PlayingSong() const override { return LevelManager::Instance().playSongData; }
};

void InstallSeams() {
    InstallUiSeams();
    GameStatus::Install<AppStatus>();
    InstallScreenBoards();
}

void RegisterScenesAndTemplates() {
    RegisterSplashScene();
    RegisterHomeScene();
    RegisterRun();
    RTCamera::RegisterTemplate();
}

}  // namespace

void StartGame() {
    const platform::Device& device = CurrentPlatform().device;
    Log::Info("Fivelane {} on {}, {} MB, {}", device.appVersion, device.model, device.memoryMb,
              device.language);
    InstallSeams();
    RegisterScenesAndTemplates();
    // The name has to be registered by now, which RegisterSplashScene has done.
    Scenes::Load(SplashScene::SceneName);
}

}  // namespace fivelane
