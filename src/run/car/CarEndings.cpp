// A car on the road: the crash, the revive and the end of the run.

#include "audio/playback/SoundEffectManager.h"
#include "core/util/ItemConstData.h"
#include "run/Seams.h"
#include "run/cameras/SwitchCamera.h"
#include "run/car/Car1.h"
#include "run/car/PlayerController.h"
#include "run/doors/SelectDoorManager.h"
#include "run/effects/ShowFireworks.h"
#include "run/level/GameManager.h"
#include "services/analytics/AnalyticHelper.h"

namespace fivelane {
namespace {

// The body must be gone before the board appears: it vanishes at 0.25 s, the board comes at 0.5 s.
constexpr float VanishDelay = 0.25f, ReviveBoardDelay = 0.5f, RegrowSeconds = 3;
constexpr float EndRoadSpeed = 20;
constexpr float EndRoadScale = 0.3f;
constexpr int GlideFrames = 20;
constexpr float ParkingSeconds = 0.5f;
constexpr float FireworksSeconds = 1.25f;

void showRevivePanel() {
    AnalyticHelper::FireEvent(
        Event_Type::show_ReviveWnd,
        {AnalyticHelper::UserNew(), {"song_id", GameManager::Instance().currentSongId}});
    RunBoards::Instance().SwitchBoard(WndName::gameRevive);
}

// A coin level has no results board: its popup is queued first and the game then returns home, so
// the popup is already waiting there.
void CompelteGame() {
    GameManager& game = GameManager::Instance();
    if (!game.isCoinLevel) return RunBoards::Instance().CallGameOverPanel();
    RunBoards::Instance().QueueCoinPopup();
    game.OnClickBackHome();
    Log::Info("获得金币弹窗");
}

}  // namespace

// The crash only stops the run and hides things. `BeginRevive` and `EndRevive` bring back what is
// hidden here: the body, the trail, the speed line and the mileage.
void Car1::Func1201() {
    // A car that stands in two lanes can meet two walls; it crashes once.
    if (!GameManager::Instance().IsPlaying) return;
    PlayerController& player = *PlayerController::Instance();
    look->PlayCrash();
    look->ShowSpeedLine(false);
    SwitchCamera::Instance()->SpeedLine->Stop();
    // `deadScore` is a negative amount, taken only if the score can bear it. Were it -100, a score
    // of 100 would pay and one of 99 would stay as it is.
    if (player.score >= -ItemConstData::deadScore) player.AddScore(ItemConstData::deadScore, false);
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::dead);
    player.Miss();
    player.StopGame();
    ControllerTrail(false);
    look->ShowMile(false);
    After(VanishDelay, [this] { carScaleToZero(); });
    After(ReviveBoardDelay, showRevivePanel);
}

// Only the body shrinks, not the car's object, whose own scale is its size on the road.
// `BeginRevive` grows the same body back to 1.
void Car1::carScaleToZero() const { look->body->transform.SetLocalScale(0); }

void Car1::BeginRevive() const {
    look->ShowRevive(true);
    tween::Scale(*look->body, 1, RegrowSeconds);
}

void Car1::EndRevive() const {
    ControllerTrail(true);
    PlaySpeedLine();
    look->ShowRevive(false);
    look->ShowMile(true);
}

// Play ends here, but the car drives on along the end road until `GameOverByDoor` closes the run.
void Car1::FuncOverFlag() {
    PlayerController& player = *PlayerController::Instance();
    GameManager& game = GameManager::Instance();
    Log::Info("{:.2f} 完成游戏 ！", player.timer);
    if (player.TookEveryNote()) player.AddScore(ItemConstData::AllGetNoteScore, false);

    // From here on `Func1201` returns at once, so the car cannot crash after the song.
    game.IsPlaying = false;
    // `GameOverByDoor` does nothing unless `GameEnd` is set.
    game.GameEnd = game.MoneyEnd = true;
    Time::SetScale(1);  // there is no song to keep up with any more
    SwitchCamera::useEndCamera(true);
    player.sf->followSpeed = EndRoadSpeed;
    // Kept only so that the distance driven on the end road can be logged.
    endFlagDistance = player.sf->Distance();
    // With no platform to stop on, the run ends where the road does.
    player.sf->onEndReached.Subscribe(*this, &Car1::GameOverByDoor);

    // Turns fever off and the trail back on, whichever state the song ended in.
    SetFeverType(false);
    GetTransform().SetLocalRotation(NoRotation).SetLocalScale(EndRoadScale);
    SelectDoorManager::Instance().GetEndPos();
    RestartRoutine("MoveToMiddle", MoveToMiddle());
}

Routine Car1::MoveToMiddle() {
    Transform& place = GetTransform();
    // Worked out once, so the steps are equal: from x = 2 the car moves -0.1 in each of 20 frames.
    // The glide is counted in frames, so it takes longer at a low frame rate.
    const Vec3 step{-place.LocalPosition().x / GlideFrames, 0, 0};
    for (int frame = 0; frame < GlideFrames; ++frame) {
        co_await NextFrame();
        place.SetLocalPosition(place.LocalPosition() + step);
    }
    place.SetLocalRotation(NoRotation);
}

// The body turns while the whole object moves, so the two tweens do not disturb each other.
void Car1::CarDrift(Vec3 spot) const {
    ControllerSpeedup(false);
    ControllerTrail(false);
    look->StopJump();
    look->ShowSpeedLine(false);
    tween::Rotate(*look->body, {0, 180, 0}, ParkingSeconds);
    tween::Move(GetObject(), spot, ParkingSeconds);
}

void Car1::GameOverByDoor() {
    GameManager& game = GameManager::Instance();
    // Both the parking marker and the end of the road can call this. The first call clears the
    // flag and the second stops here, so the results come once.
    if (!game.GameEnd) return;
    game.GameEnd = game.MoneyEnd = false;
    Log::Info("实际距离={:.2f}", PlayerController::Instance()->sf->Distance() - endFlagDistance);
    look->SpinWheels(false);
    look->ShowMile(false);
    ShowFireworks& fireworks = *ShowFireworks::Instance();
    fireworks.playFireworks(0.02f);
    Log::Info("烟花={}", fireworks.GetObject().name);
    // The group may be unset.
    if (const auto& money = SelectDoorManager::Instance().moneyGroup) money->SetActive(false);
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::firework);
    After(FireworksSeconds, CompelteGame);
}

}  // namespace fivelane
