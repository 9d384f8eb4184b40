#pragma once

#include <array>

#include "engine/camera/VirtualCamera.h"
#include "run/LevelComponent.h"
#include "run/RunSettings.h"

namespace fivelane {

/// Carries an intro camera along its path, which lies in the space of the cart's parent. It advances in the
/// fixed step, where its end is watched for: by frames, a slow one would look like a stop.
class IntroDollyCart : public Component {
public:
    IntroDollyCart(Spline path, float speed) : m_Path(std::move(path)), m_Speed(speed) {}

    /// It waits at the path's start until this is set.
    bool isBegin = false;

    float Position() const { return m_Position; }
    void SetCartPosition(float distance);

private:
    void OnCreate() override { TakePlace(); }
    void OnFixedStep() override;
    void OnFrame() override;
    void TakePlace();

    Spline m_Path;
    float m_Speed;
    float m_Position = 0;
    float shownPosition = 0;
};

/// Chooses the live camera for each phase of a run: intro, play, fever and end road.
class VirtualCameraManager : public LevelComponent<VirtualCameraManager> {
public:
    /// The end-road camera's place in `EndCameras`, behind the views' play cameras.
    static constexpr int EndRoadView = RunSettings::ViewCount;

    /// By view.
    std::array<Ref<VirtualCamera>, RunSettings::ViewCount> FollowCameras, FeverCameras;
    std::array<Ref<VirtualCamera>, RunSettings::ViewCount + 1> EndCameras;
    std::array<Ref<IntroDollyCart>, RunSettings::ViewCount> DollyCart;

    /// Starts the intro of the stored view.
    void BeginIntro() const { DollyCart[RunSettings::View()]->isBegin = true; }
    bool IntroHasBegun() const;

    /// What the intro looks at.
    void SetLookatTarget(Object& target) const;
    void SetFeverCameraPriority(int priority) const;
    /// The play camera takes over.
    void SetEndPriority() const;
    /// True hands over to the end road's camera.
    void SetEndComeraPriority(bool endType) const;

private:
    void OnStart() override;
    void OnFixedStep() override;
    void SetPriority() const;
    void CompelteTrack();

    float tempLength = 0;     // where the cart was a step ago
    bool isCallBack = false;  // the intro has ended
};

}  // namespace fivelane
