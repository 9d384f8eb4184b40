// The player object: its car, its clock and fever.

#include "run/car/PlayerController.h"

#include "core/framework/DeveloperBuild.h"
#include "core/save/DataManager.h"
#include "core/tables/CarData.h"
#include "core/util/ItemConstData.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "run/RunSettings.h"
#include "run/Seams.h"
#include "run/cameras/SwitchCamera.h"
#include "run/cameras/VirtualCameraManager.h"
#include "run/car/Car1.h"
#include "run/car/Judging.h"
#include "run/car/Jumps.h"
#include "run/car/Steering.h"
#include "run/doors/SelectDoorManager.h"
#include "run/level/DataManager1.h"
#include "run/level/GameManager.h"
#include "run/looks/SwitchCarColor.h"
#include "run/road/SpawnNode.h"
#include "services/ads/OpenAdManager.h"

namespace fivelane {
namespace {

constexpr int FeverCameraPriority = 2;
constexpr int CrownCount = 3;

}  // namespace

// Sets up one run. The car has to be placed before `PreFunc1101`, because `CarScript` is empty
// until `PlaceCar` has gone through `Drive`. The timing offset is stored in thousandths, so a
// saved 150 becomes a `changeTime` of 0.15.
void PlayerController::OnStart() {
    GameManager& game = GameManager::Instance();
    game.PrepareEnterGame = false;
    ItemConstData::State().canShowIntersAd = true;
    moneyChannel = GameManager::IsMoneyChannel();
    developerKeys = CurrentDeveloperBuild() != DeveloperBuild::Release;
    changeTime = static_cast<float>(DataManager::ChangeTime.Get()) / 1000;
    steering->MoveRate = RunSettings::CalcGameSentivity(RunSettings::GameSentivity());

    Garage& garage = Garage::Instance();
    garage.TakeOutSelectedCar();
    // The saved car may be one that the table no longer has.
    if (!PlaceCar(garage.SelectedCarId(), garage.SelectedColorId()))
        PlaceCar(garage.Garage::SelectedCarId(), 1);
    if (ItemConstData::State().isGameFirst) CarScript->PreFunc1101();

    ShowFeverGauge();
    RunHud::Instance().SetFrameAlphaAndScale();
    if (game.isGreenBGDrive) CameraTs->Require<Camera>().backgroundColor = {0, 1, 0, 1};
}

// The table is looked up before anything is destroyed, so an unknown `carId` returns false with
// the present car and the door manager's numbers untouched. `Drive` must run before the colour and
// camera steps, since they reach the new car through `car`.
bool PlayerController::PlaceCar(int carId, int colorId) {
    const CarData* row = CarDataManager::Instance().GetItem(carId);
    if (!row) return false;
    if (car) car->Destroy();
    Drive(Car1::Make(GetObject(), *row));
    car->Require<SwitchCarColor>().SwitchCarColorMaterialById(colorId, true);
    VirtualCameraManager::Instance()->SetLookatTarget(*car);

    SelectDoorManager& doors = SelectDoorManager::Instance();
    doors.CarID = carId;
    doors.ColorID = colorId;
    doors.ColorOnUse = 0;
    return true;
}

// Three references name the driven car: `CarScript`, `car` and the door manager's `CarOnUse`. They
// change together here so that steering, judging and doors keep working on the same one.
void PlayerController::Drive(Car1& newCar) {
    CarScript = SelectDoorManager::Instance().CarOnUse = newCar;
    car = newCar.GetObject();
}

// The clock moves first, then the song's pace and the judging follow from it, and steering comes
// last. A row is therefore judged at the position the car had before this frame's drag.
void PlayerController::OnFrame() {
    GameManager& game = GameManager::Instance();
    // A window without focus runs on, as does a game behind an app-open ad, so a countdown can end with
    // nobody there to steer.
    if (game.IsPlaying && (std::exchange(playerIsAway, false) || OpenAdManager::Instance().isShowingAd))
        game.OnClickSetPause();
    if (!game.IsPlaying || !CarScript) return steering->Rest();

    // A follower with no speed holds the clock too, so no row falls due while the car is not
    // moving along the road.
    if (sf->followSpeed > 0) timer += Time::Delta();
    if (isFever && !game.isAlwaysFeverDrive) {
        FerverTime += Time::Delta();
        if (FerverTime >= ItemConstData::FerverDurTime) OverFever();
    }
    SpeedUp();
    colliderByTime();
    DeveloperKeys();
    // `IsPlaying` is read again because something called since the check above may have stopped
    // the run; the car must not be steered after that.
    if (game.IsPlaying && !game.isAutoDrive) {
        steering->Steer();
    } else {
        steering->Rest();
    }
}

void PlayerController::SpeedUp() const {
    // Before the song starts there is nothing to keep up with.
    if (!playMusic) return;
    const AudioSource* song = DataManager1::Instance()->GetCurrentAudioClip();
    // A song that has played out, or could not be played, sets no pace.
    const bool silent = !song || !song->IsPlaying();
    // The difference is positive when the run's clock is ahead of the song, and negative when it
    // lags behind.
    Time::SetScale(silent ? 1
                          : SyncTimeScale(static_cast<float>(MusicTimeAt(timer, changeTime) - song->Time())));
}

// Dividing by 1000.0 keeps the fraction: 1500 is due at 1.5 seconds, where whole-number division
// would make it 1.
bool PlayerController::IsDue(int milliseconds) const { return SongTimeAt(timer) >= milliseconds / 1000.0; }

// Does all that the clock brings due in one frame. `taken` is emptied first, so `WasTaken` answers
// for the current frame only.
void PlayerController::colliderByTime() {
    const SpawnNode& spawner = *SpawnNode::Instance();
    taken.clear();
    // Started where the clock has got to in this frame, so the song is not a part of a frame behind.
    if (const double music = MusicTimeAt(timer, changeTime); !playMusic && music >= 0) {
        playMusic = true;
        DataManager1::Instance()->PlayGameBGSound(music);
    }
    if (!isOver && timer > spawner.CompleteTime + LeadIn) {
        isOver = true;
        CarScript->FuncOverFlag();
    }
    jumps->Check();
    AwardByTime();

    const auto& rows = spawner.currentNoteDataArray;
    const double clock = JudgingClock(timer);
    // A long frame may pass several rows, and each is judged in turn. The index moves on before
    // `JudgeRow` runs, so it names the row being judged and no row comes up twice. It starts at
    // -1, which makes row 0 the first.
    while (loadedIndex + 1 < std::ssize(rows) && clock >= rows[loadedIndex + 1].StartTime)
        JudgeRow(rows[++loadedIndex]);
}

// Gives at most one crown a frame, in the order of `trophyTimeArray`, so a crown waits for the one
// before it. The limit is the shorter of that list and `CrownCount`: with five times listed, the
// last two are ignored.
void PlayerController::AwardByTime() {
    const bool crownLeft = showTrophyNumber < std::min(static_cast<int>(trophyTimeArray.size()), CrownCount);
    if (crownLeft && !GameManager::Instance().isCoinLevel && IsDue(trophyTimeArray[showTrophyNumber]))
        Car1::CrownTrail(RunHud::Instance().ShowTrophy(showTrophyNumber++));

    if (FirstGoldTime != 0 && IsDue(FirstGoldTime)) {
        // Zero also means that there is no gold time, so clearing it makes this payment happen
        // once.
        FirstGoldTime = 0;
        Car1::Func1502();
    }
}

void PlayerController::DeveloperKeys() {
    if (!developerKeys) return;
    // Three road units a second: a frame of 0.02 seconds shifts the offset by 0.06, up to the same
    // boundary that a drag has.
    const float step = 3 * Time::Delta();
    if (Input::KeyHeld(Key::Right)) sf->offset = {std::min(sf->offset.x + step, Steering::maxBoundary), 0};
    if (Input::KeyHeld(Key::Left)) sf->offset = {std::max(sf->offset.x - step, -Steering::maxBoundary), 0};
    // Holding F starts fever anew in each frame, which keeps `FerverTime` near 0, so it runs its
    // full length from the release.
    if (Input::KeyHeld(Key::F)) StartFever();
}

void PlayerController::TransformCamera(int index) {
    constexpr std::array presets{Vec3{32.2f, 18.3f, -18},     Vec3{21.6f, 7.5f, -11.84f},
                                 Vec3{29.1f, 10.6f, -15.36f}, Vec3{21.6f, 12.9f, -18.11f},
                                 Vec3{21.6f, 15.9f, -20.17f}, Vec3{21.6f, 20, -25}};
    // `at` throws for an index outside 0 to 5. The log counts from one, so preset 0 appears there
    // as 1.
    SwitchCamera::Place(presets.at(index));
    Log::Info("相机{}", index + 1);
}

void PlayerController::OnFocus(bool focused) {
    // The flag outlives this call: if the run is playing in a later frame while the focus is still
    // lost, `OnFrame` uses it up and asks for a pause again.
    playerIsAway = !focused;
    GameManager::Instance().OnClickSetPause();
}

// Clearing `IsPlaying` makes `OnFrame` return before it advances `timer`; the follower and the
// song have to be halted separately. `ContinueGame` undoes all three.
void PlayerController::StopGame() {
    GameManager::Instance().IsPlaying = false;
    sf->follow = false;
    DataManager1::Instance()->PauseGameBGSound();
}

void PlayerController::ContinueGame() {
    GameManager::Instance().IsPlaying = true;
    sf->follow = true;
    CarScript->Look().ShowSpeedLine(true);
    // The song went on for the frame in which the run stopped; it goes on from where the clock stands.
    if (playMusic) DataManager1::Instance()->SetGameBGSoundTime(MusicTimeAt(timer, changeTime));
    DataManager1::Instance()->ContinueGameBGSound();
}

void PlayerController::ClearRoadAhead() {
    const SpawnNode& spawner = *SpawnNode::Instance();
    spawner.ClearRoad();
    SelectDoorManager::Instance().ForgetPlacedDoors();
    const auto& rows = spawner.currentNoteDataArray;
    // In milliseconds, like `StartTime`: a timer of 12 seconds gives 12000 plus the placing lead.
    // Rows up to and including this point lost their items above, and judging them would count
    // misses for notes that nobody could take.
    const double horizon = timer * 1000 + SpawnNode::PlacingLead;
    while (loadedIndex + 1 < std::ssize(rows) && rows[loadedIndex + 1].StartTime <= horizon) ++loadedIndex;
}

void PlayerController::AddScore(int add, bool note) {
    RunHud::Instance().SetAddScoreText(Score(add, note));
    RunHud::Instance().RefreshUIScore();
}

void PlayerController::Miss() {
    BreakCombo();
    ShowFeverGauge();
}

// Also valid while fever is on: resetting `FerverTime` gives it a full new duration, and the gauge
// starts again from empty.
void PlayerController::StartFever() {
    currentFeverNum = 0;
    FerverTime = 0;
    ShowFeverGauge();
    ShowFever(true);
}

void PlayerController::OverFever() { ShowFever(false); }

void PlayerController::ShowFever(bool on) {
    isFever = on;
    VirtualCameraManager::Instance()->SetFeverCameraPriority(on ? FeverCameraPriority : 0);
    RunHud::Instance().FeverPsFunc(on);
    RunHud::Instance().ShowFeverFlag(on);
    // With `EffectSwitch` set, the car's own effect is left as it is, while the camera and the HUD
    // still change.
    if (!DataManager::EffectSwitch.Get()) CarScript->SetFeverType(on);
}

void PlayerController::ShowFeverGauge() const {
    // The cast comes before the division so that a part-filled gauge keeps its fraction: 3 of 10
    // shows 0.3, not 0.
    RunHud::Instance().SetFeverSchedule(static_cast<float>(currentFeverNum) / ItemConstData::FeverTriggerNum);
}

}  // namespace fivelane
