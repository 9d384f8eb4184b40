// How a run is framed. Places are in the player object's space: +z is ahead, and the car is at the origin.

#include "run/cameras/CameraRigs.h"

#include "core/util/ItemConstData.h"
#include "engine/render/Camera.h"
#include "run/cameras/CameraNew.h"
#include "run/cameras/SwitchCamera.h"
#include "run/cameras/VirtualCameraManager.h"

namespace fivelane {
namespace {

using ItemConstData::CameraFieldOfView;
using ItemConstData::CameraPosition;

constexpr float RigFollowRate = 9;

/// The intro swings from the car's front right round to its back, in the time of the countdown.
constexpr float IntroSeconds = 1.7f;
constexpr float IntroFieldOfView = 40;
constexpr float IntroStartBearing = 32;  // degrees to the right of ahead
constexpr float IntroStartDistance = 2.65f, IntroStartHeight = 0.58f;
constexpr Vec3 IntroAim{0, 0.08f, 0};
constexpr float PlayBlend = 0.55f;

/// Fever closes in and opens the lens, which keeps the car's size and makes the road rush.
constexpr float FeverCloseness = 0.78f;
constexpr float FeverBlend = 0.5f;

constexpr float EndFieldOfView = 36;
constexpr float EndBlend = 0.8f;
constexpr Vec3 EndAim{0, 1.1f, 0};

Spline IntroPath(int view) {
    constexpr int steps = 10;
    const Vec3 play = CameraPosition[view];
    std::vector<Vec3> points;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps;
        const float bearing = glm::radians(Mix(IntroStartBearing, 180.0f, t));
        const float distance = Mix(IntroStartDistance, -play.z, t * t);
        points.push_back(
            {distance * std::sin(bearing), Mix(IntroStartHeight, play.y, t), distance * std::cos(bearing)});
    }
    return Spline(points);
}

void AddIntro(VirtualCameraManager& cameras, CameraBrain& brain, Object& player, int view) {
    Object& cart = player.AddChild("DollyCart");
    const Spline path = IntroPath(view);
    cameras.DollyCart[view] = cart.Add<IntroDollyCart>(path, path.Length() / IntroSeconds);
    auto& camera = cart.Add<VirtualCamera>(brain, IntroFieldOfView, 0);
    camera.lookAt = player;
    camera.lookAtOffset = IntroAim;
    cameras.FollowCameras[view] = camera;
}

VirtualCamera& AddFeverCamera(Object& rig, CameraBrain& brain, int view) {
    const auto widened = [](float degrees) {
        return glm::degrees(std::atan(std::tan(glm::radians(degrees)) / FeverCloseness));
    };
    const Vec3 play = CameraPosition[view];
    Object& seat = rig.AddChild("FeverCamera");
    seat.transform.SetLocalPosition({0, play.y, play.z * FeverCloseness})
        .SetLocalAngles({widened(play.x), 0, 0});
    return seat.Add<VirtualCamera>(brain, 2 * widened(CameraFieldOfView[view] / 2), FeverBlend);
}

void AddEndCamera(VirtualCameraManager& cameras, CameraNew& rigs, CameraBrain& brain, Object& player) {
    Object& rig = player.AddChild("EndRig");
    rig.transform.SetLocalPosition(EndRigPlace);
    auto& camera = rig.Add<VirtualCamera>(brain, EndFieldOfView, EndBlend);
    camera.lookAtOffset = EndAim;
    rigs.FollowRigs[VirtualCameraManager::EndRoadView] = rig;
    cameras.EndCameras[VirtualCameraManager::EndRoadView] = camera;
}

}  // namespace

Object& BuildRunCamera(Object& level, Object& player) {
    Object& camera = player.AddChild("Main Camera");
    camera.tag = Camera::MainTag;
    camera.Add<Camera>().depth = 1;  // over the home scene's
    // The rigs move before the brain looks at them.
    auto& rigs = camera.Add<CameraNew>();
    auto& brain = camera.Add<CameraBrain>();
    brain.framedAspect = 9.0f / 16;
    rigs.speed = rigs.feverSpeed = RigFollowRate;
    rigs.GameBg = player.AddChild("GameBg", false);
    rigs.CameraEnd = level.AddChild("CameraEnd");

    auto& cameras = level.AddChild("VirtualCameras").Add<VirtualCameraManager>();
    for (int view = 0; view < RunSettings::ViewCount; ++view) {
        AddIntro(cameras, brain, player, view);
        // `SwitchCamera` places the play camera.
        rigs.FollowRigs[view] = player.AddChild("FollowRig");
        cameras.EndCameras[view] = rigs.FollowRigs[view]
                                       ->AddChild("PlayCamera")
                                       .Add<VirtualCamera>(brain, CameraFieldOfView[view], PlayBlend);
        rigs.FeverRigs[view] = player.AddChild("FeverRig");
        cameras.FeverCameras[view] = AddFeverCamera(*rigs.FeverRigs[view], brain, view);
    }
    AddEndCamera(cameras, rigs, brain, player);

    camera.Add<SwitchCamera>().SpeedLine =
        BuildEffectLook(camera.AddChild("SpeedLine"), EffectKind::SpeedLine);
    return camera;
}

}  // namespace fivelane
