/*
 * Runs the intro's camera move and hands over to play when it is done. A cart advances along its
 * path in the fixed step, and the manager, also in the fixed step, takes a cart that has stopped
 * moving as the end of the intro. It then raises the play camera and starts the game after a short
 * delay. Views and phases are switched through camera priorities alone.
 */
#include "run/cameras/VirtualCameraManager.h"

#include "audio/playback/SoundEffectManager.h"
#include "core/save/SaveEvents.h"
#include "engine/Time.h"
#include "run/Seams.h"
#include "run/cameras/CameraNew.h"
#include "run/car/PlayerController.h"
#include "run/level/GameManager.h"

namespace fivelane {
namespace {

// The order matters: each later phase must outrank the one before, since the earlier camera keeps
// its priority. Zero is for cameras that are out of use.
constexpr int IntroPriority = 1, PlayPriority = 2, EndRoadPriority = 3;
/// Seconds from the intro's end until the car sets off.
constexpr double StartDelay = 0.5;

void delayStartGameplay() {
    CameraNew::Instance()->SetGameBgActive(true);
    GameManager::Instance().StartGamePlay();
}

}  // namespace

// The clamp makes the cart rest at exactly the path's length, and the manager's test for the end
// relies on two equal positions.
void IntroDollyCart::SetCartPosition(float distance) {
    if (isBegin) m_Position = std::clamp(distance, 0.0f, m_Path.Length());
}

void IntroDollyCart::OnFixedStep() { SetCartPosition(m_Position + m_Speed * Time::Delta()); }

void IntroDollyCart::OnFrame() {
    // Steps and frames do not line up, so what is shown trails the steps, evenly.
    constexpr float catchUp = 14;
    // At 60 frames a second this closes about 14/60, or 23%, of the gap per frame.
    shownPosition = Lerp(shownPosition, m_Position, catchUp * Time::Delta());
    TakePlace();
}

void IntroDollyCart::TakePlace() {
    const Pose pose = m_Path.At(shownPosition);
    GetTransform().SetLocalPosition(pose.position).SetLocalRotation(pose.rotation);
}

void VirtualCameraManager::OnStart() {
    if (GameManager::Instance().isCoinLevel)
        SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::start);
    SetPriority();
    SaveEvents::Instance().cameraViewSet.Subscribe(*this, [this](int) { SetPriority(); });
}

void VirtualCameraManager::SetPriority() const {
    for (int view = 0; view < RunSettings::ViewCount; ++view)
        FollowCameras[view]->SetPriority(view == RunSettings::View() ? IntroPriority : 0);
    SetEndComeraPriority(false);
}

bool VirtualCameraManager::IntroHasBegun() const {
    return std::ranges::any_of(DollyCart, [](const auto& cart) { return cart->isBegin; });
}

// Every view's camera gets the target, so a change of view finds it already set.
void VirtualCameraManager::SetLookatTarget(Object& target) const {
    for (const auto& camera : FollowCameras) camera->lookAt = target;
}

void VirtualCameraManager::SetFeverCameraPriority(int priority) const {
    FeverCameras[RunSettings::View()]->SetPriority(priority);
}

void VirtualCameraManager::SetEndPriority() const {
    EndCameras[RunSettings::View()]->SetPriority(PlayPriority);
}

void VirtualCameraManager::SetEndComeraPriority(bool endType) const {
    if (endType) {
        // The target is set before the camera is raised, so it already looks at the car when it
        // goes live.
        EndCameras[EndRoadView]->lookAt = PlayerController::Instance()->car;
        EndCameras[EndRoadView]->SetPriority(EndRoadPriority);
    } else {
        EndCameras[EndRoadView - 1]->SetPriority(0);
    }
}

void VirtualCameraManager::OnFixedStep() {
    if (isCallBack) return;
    const float position = DollyCart[RunSettings::View()]->Position();
    // The cart has ended when a step leaves it where it was: on a path of length 10, the positions
    // 9.9, 10, 10 end it at the third. Zero is excluded because a cart that still waits does not
    // move either.
    if (std::exchange(tempLength, position) == position && position != 0) CompelteTrack();
}

void VirtualCameraManager::CompelteTrack() {
    Log::Info("移动结束！");
    // Set first, so that the later steps, which find the cart still at rest, do not end the intro
    // again.
    isCallBack = true;
    RunHud::Instance().ShowPlayState();
    SetEndPriority();
    After(StartDelay, delayStartGameplay);
}

}  // namespace fivelane
