/*
 * Eases the current view's rigs towards the car's sideways place after each frame's movement,
 * until MoneyEnd is set; from then on only the height of CameraEnd follows the car. ChangeCamera
 * hangs the end-road rig on that anchor, which is how the lift reaches the camera.
 */
#include "run/cameras/CameraNew.h"

#include "core/save/DataManager.h"
#include "run/cameras/VirtualCameraManager.h"
#include "run/car/Car1.h"
#include "run/car/PlayerController.h"
#include "run/level/GameManager.h"

namespace fivelane {
namespace {

constexpr float RigReach = 0.35f;
constexpr float EndLiftRate = 20;
constexpr float BackdropSlideSeconds = 5;

/// How much further along the road the backdrop starts its slide.
float BackdropShift(int sceneId, int view) {
    switch (sceneId) {
        case 2001: return view == 1 ? 47 : 2;
        case 2002: return view == 1 ? 51 : 30;
        case 2003: return view == 1 ? 58 : 11;
        default: return 0;
    }
}

void FollowSideways(Object& rig, float x, float rate) {
    Vec3 place = rig.transform.LocalPosition();
    // The rig covers a share of the gap each frame: at rate 9 and 60 frames a second, 0.15 of it.
    // With the car at x = 1 it stops at 0.35.
    place.x = Lerp(place.x, std::clamp(x, -RigReach, RigReach), rate * Time::Delta());
    rig.transform.SetLocalPosition(place);
}

}  // namespace

void CameraNew::SetGameBgActive(bool active) const {
    const GameManager& game = GameManager::Instance();
    if (!game.isGreenBGDrive) SetGameBg(active);
    Transform& backdrop = GameBg->transform;
    // Read before the shift, because the tween has to bring the backdrop back to this place.
    const Vec3 home = backdrop.LocalPosition();
    backdrop.SetPosition(backdrop.Position() +
                         axis::Right * BackdropShift(game.sceneID, RunSettings::View()));
    tween::MoveLocal(*GameBg, home, BackdropSlideSeconds);
    PlayerController::Instance()->CarScript->Look().ShowEFF(false);
}

void CameraNew::ChangeCamera() const {
    Object& rig = *FollowRigs[VirtualCameraManager::EndRoadView];
    rig.SetParent(*CameraEnd, Object::Keep::WorldPlace);
    // After the change of parent this place is relative to CameraEnd; zeroing z brings the rig
    // level with the anchor along that axis and keeps its other offsets.
    rig.transform.SetLocalPosition(rig.transform.LocalPosition() * Vec3{1, 1, 0});
    GetObject().Require<CameraBrain>().Reblend();
}

// View 2 goes to 1 as well.
void CameraNew::testSwitchCamera() { DataManager::PlayerCameraIndex.Set(RunSettings::View() == 1 ? 0 : 1); }

void CameraNew::OnLateFrame() {
    const auto player = PlayerController::Instance();
    if (!player || !player->car) return;
    const Transform& car = player->car->transform;

    if (GameManager::Instance().MoneyEnd) {
        Vec3 anchor = CameraEnd->transform.Position();
        anchor.y = Lerp(anchor.y, car.Position().y, EndLiftRate * Time::Delta());
        CameraEnd->transform.SetPosition(anchor);
        return;
    }
    const int view = RunSettings::View();
    FollowSideways(*FollowRigs[view], car.LocalPosition().x, speed);
    if (player->isFever) FollowSideways(*FeverRigs[view], car.LocalPosition().x, feverSpeed);
}

}  // namespace fivelane
