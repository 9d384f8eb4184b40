/*
 * Runs the board of a paused run, which either ends the run or counts down and resumes it. Opening
 * it copies the HUD's crown track, and hiding it stops a countdown still under way.
 */
#include "screens/gameplay/PauseWnd.h"

#include "audio/playback/SoundEffectManager.h"
#include "run/car/PlayerController.h"
#include "run/level/GameManager.h"
#include "screens/gameplay/GameplayWnd.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticDataHelper.h"
#include "ui/localization/LanguageManager.h"

namespace fivelane {
namespace {

constexpr int CountFrom = 3;

void EndRun() {
    // Game time is stopped during a pause and must run again before the results board opens.
    Time::SetScale(1);
    AnalyticDataHelper::SetButtonClick("106", AnalyticDataHelper::CurrentPage(),
                                       GameManager::Instance().currentSongId);
    RunBoards::Instance().CallGameOverPanel();
}

}  // namespace

bool PauseWnd::OnInit() {
    returnButton->onClick.Subscribe(*this, EndRun);
    return true;
}

void PauseWnd::OnShow() {
    AdsManager::Instance().ShowBanner();
    // A negative song id is reported as 0.
    AnalyticDataHelper::SetPageShow(Event_DataPage::pause,
                                    std::max(GameManager::Instance().currentSongId, 0));
    const GameplayHud& hud = GameplayWnd::Instance()->hud;
    hud.HideTipsChildren();
    track->CopyFrom(*hud.track);
}

void PauseWnd::OnHide() {
    // Without this a countdown could still resume the run after the board has gone.
    StopRoutine(CountDownRoutine);
    myTxtAnim->Hide();
    AdsManager::Instance().HideBanner();
}

Routine PauseWnd::CountDown() {
    SelfBoard().HideWithoutDimmers();
    myTxtAnim->Show();
    countDownTitle->SetText(LanguageManager::GetString("GetReady"));
    // Shows 3, 2 and 1 for a second each, so the run resumes after three real seconds.
    for (int digit = CountFrom; digit > 0; --digit) {
        countDownNum->SetText(std::to_string(digit));
        SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::revive);
        co_await RealSeconds(1);  // game time is stopped
    }
    countDownTitle->SetText("");
    countDownNum->SetText(LanguageManager::GetString("Go"));
    PlayerController::Instance()->ContinueGame();
    GameManager::Instance().SetPause(false);
}

}  // namespace fivelane
