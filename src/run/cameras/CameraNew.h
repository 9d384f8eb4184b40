#pragma once

#include <array>

#include "run/LevelComponent.h"
#include "run/RunSettings.h"

namespace fivelane {

/// Keeps the camera rigs beside the car, and lifts the end camera with it. Sits on the run's camera.
class CameraNew : public LevelComponent<CameraNew> {
public:
    /// How fast the play and the fever rig follow the car sideways, a second.
    float speed = 1, feverSpeed = 1;

    /// By view; the last of `FollowRigs` carries the end-road camera. They stand at the player's origin.
    std::array<Ref<Object>, RunSettings::ViewCount + 1> FollowRigs;
    std::array<Ref<Object>, RunSettings::ViewCount> FeverRigs;
    Ref<Object> GameBg;
    /// Where the end camera stands while the car climbs the end road.
    Ref<Object> CameraEnd;

    /// Shows the backdrop, which slides in from further ahead.
    void SetGameBgActive(bool active) const;
    void SetGameBg(bool isOn) const { GameBg->SetActive(isOn); }
    /// Hands the end-road camera from the car to `CameraEnd`.
    void ChangeCamera() const;
    /// Stores the other of views 0 and 1.
    static void testSwitchCamera();

private:
    void OnLateFrame() override;
};

}  // namespace fivelane
