#pragma once

#include "run/LevelComponent.h"
#include "run/looks/EffectLook.h"

namespace fivelane {

/// Places the play camera, the backdrop and the speed lines for the stored view, at the level's start and
/// whenever a view is stored. Sits on the run's camera.
class SwitchCamera : public LevelComponent<SwitchCamera> {
public:
    Ref<EffectLook> SpeedLine;

    /// Applies the stored view; `cameraIndex` is only logged.
    void SwitchCameraFunc(int cameraIndex) const;
    /// Moves the stored view's play camera: its pitch in degrees, its height and its depth from the car.
    static void Place(Vec3 pitchHeightDepth);
    static void useEndCamera(bool type);

private:
    void OnCreate() override;
};

}  // namespace fivelane
