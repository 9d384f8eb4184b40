/*
 * Runs the question of whether to quit: it tells the player whether progress can be saved, then
 * either flushes the preferences and asks the app to quit, or goes back to the song list.
 */
#include "screens/settings/ExitWnd.h"

#include "audio/playback/SoundManager.h"
#include "engine/App.h"
#include "engine/CurrentPlatform.h"
#include "run/Seams.h"
#include "run/level/GameManager.h"

namespace fivelane {

bool ExitWnd::OnInit() {
    quitBtn->onClick.Subscribe(*this, &ExitWnd::OnClickExitGameYes);
    stayBtn->onClick.Subscribe(*this, &ExitWnd::OnClickExitGameNo);
    return true;
}

void ExitWnd::OnPrepare() {
    // Chosen anew each time the board is prepared, since the store may have begun to fail since
    // the last visit.
    savedText->SetKey(CurrentPlatform().preferences.IsFailing() ? "quit_not_saved" : "quit_saved");
}

void ExitWnd::OnClickExitGameYes() {
    SoundManager::Instance()->Play(SoundManager::Sound::buttonDown);
    CurrentPlatform().preferences.Flush();
    App::Current().RequestQuit();
}

void ExitWnd::OnClickExitGameNo() {
    SoundManager::Instance()->Play(SoundManager::Sound::buttonDown);
    Garage::Instance().DisplaySelectedCar();  // the way here may have led through the car shop
    GameManager::Instance().ShowLevelBoard();
}

}  // namespace fivelane
