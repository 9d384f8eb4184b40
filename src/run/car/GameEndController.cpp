/*
 * Turns the end road's markers into the last steps of a run, told apart by tag. Touching the
 * parking marker stops the drive and sends the car to its spot, and leaving it closes the run. The
 * camera marker switches the view, and money markers only change their own looks and play a sound.
 * Cars that are no longer driven are ignored.
 */
#include "run/car/GameEndController.h"

#include "audio/playback/SoundEffectManager.h"
#include "run/cameras/CameraNew.h"
#include "run/cameras/SwitchCamera.h"
#include "run/car/Car1.h"
#include "run/car/PlayerController.h"
#include "run/level/DataManager1.h"
#include "run/road/GameEndRoad.h"

namespace fivelane {
namespace {

constexpr float SpiralScale = 0.5f;

// Child 0 is what shows before the touch. A marker with a second child swaps to it and plays the
// hit sound; one without just plays the coin sound.
void TakeMoney(const Object& marker) {
    marker.Child(0).SetActive(false);
    if (marker.ChildCount() < 2)
        return SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::coin1503);
    marker.Child(1).SetActive(true);
    DataManager1::Instance()->PlayHitSound("1_channel");
}

}  // namespace

void GameEndController::OnTriggerEnter(Object& other) {
    const Car1& car = GetObject().Require<Car1>();
    if (!car.IsDriven()) return;
    if (other.tag == endMarker::Parking) {
        car.CarDrift(other.Child(0).transform.Position());
        // The follower must stand still, or it would go on carrying the player object while the
        // car moves to its spot.
        PlayerController::Instance()->sf->followSpeed = 0;
    } else if (other.tag == endMarker::Camera) {
        CameraNew::Instance()->ChangeCamera();
        SwitchCamera::Instance()->SpeedLine->Stop();
        tween::Scale(GetObject(), SpiralScale, 0.2f);
    } else if (other.tag == endMarker::Money) {
        TakeMoney(other);
    }
}

void GameEndController::OnTriggerExit(Object& other) {
    Car1& car = GetObject().Require<Car1>();
    if (!car.IsDriven()) return;
    if (other.tag == endMarker::Parking) {
        car.GameOverByDoor();
        // The second child is optional.
        if (other.ChildCount() > 1) other.Child(1).SetActive(true);
    } else if (other.tag == endMarker::Camera) {
        for (const auto& light : PlayerController::Instance()->LightList) light->SetActive(false);
    }
}

}  // namespace fivelane
