#include "screens/gameplay/ContinueWnd.h"

#include "audio/playback/SoundEffectManager.h"
#include "engine/Time.h"
#include "run/car/Car1.h"
#include "run/car/PlayerController.h"
#include "run/level/GameManager.h"
#include "services/analytics/AnalyticHelper.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

constexpr int CountFrom = 3;

}  // namespace

void ContinueWnd::UnPause() {
    // Game time stands through the countdown, as the car does, so that nothing of the run moves before it;
    // the end of the pause starts it again.
    if (!PlayerController::Instance()) return Time::SetScale(1);
    RestartRoutine(CountDownRoutine, ContinuePanel());
}

void ContinueWnd::StartContinuePanel() {
    if (PlayerController::Instance()) RestartRoutine(CountDownRoutine, ContinuePanelNew());
}

Routine ContinueWnd::ContinuePanel() {
    Log::Info("ContinueWnd->ContinuePanel");
    co_await CountDownAndDriveOn(UnpauseNumber);
    GameManager::Instance().SetPause(false);
}

Routine ContinueWnd::ContinuePanelNew() {
    Log::Info("ContinueWnd->ContinuePanelNew");
    const Ref<Car1> car = PlayerController::Instance()->CarScript;
    car->BeginRevive();
    co_await CountDownAndDriveOn(Number);
    car->EndRevive();
    AnalyticHelper::FireEvent(Event_Type::gt_revive,
                              {{"play_type", "normal"}, {"song_id", GameManager::Instance().currentSongId}});
}

Routine ContinueWnd::CountDownAndDriveOn(Ref<Text> label) {
    Show();
    for (int digit = CountFrom; digit > 0; --digit) {
        SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::revive);
        Number->GetObject().SetActive(false);
        UnpauseNumber->GetObject().SetActive(false);
        label->SetText(std::to_string(digit));
        label->GetObject().SetActive(true);
        co_await RealSeconds(1);  // game time may be stopped
    }
    // The car first: the gameplay board shows its HUD only to a run that moves.
    PlayerController::Instance()->ContinueGame();
    WindowManager::Instance()->SwitchBoard(WndName::gameplay);
}

}  // namespace fivelane
