#pragma once

// Virtual cameras draw nothing. Each proposes a shot, and a `CameraBrain` moves the real camera to the
// shot of the highest priority; among equals, the one whose priority was set last.

#include <vector>

#include "engine/scene/Object.h"
#include "engine/spline/Spline.h"

namespace fivelane {

class VirtualCamera;

struct Shot {
    Pose pose;
    float fieldOfView = 60;  ///< vertical, in degrees
};

/// Sits on the real camera's object, which must have a parent. A blend leaves from where the camera
/// stood relative to that parent, so a camera riding on something fast is not left behind.
class CameraBrain : public Component {
public:
    /// The width over the height that the shots are framed for. A narrower screen sees more above and below
    /// rather than less to the sides; with 0 the vertical field of view holds on every screen.
    float framedAspect = 0;

    /// Null when it has no active camera.
    VirtualCamera* LiveCamera() const;
    /// Blends from the present shot again; for when the live camera has been moved abruptly.
    void Reblend();

private:
    friend class VirtualCamera;

    void OnLateFrame() override;
    float FittedToScreen(float fieldOfView) const;

    std::vector<Ref<VirtualCamera>> cameras;  // in the order their priorities were set
    Ref<VirtualCamera> shown;
    Shot from;  // in the parent's space
    float blended = 1;
};

class VirtualCamera : public Component {
public:
    VirtualCamera(CameraBrain& brain, float fieldOfView, float blendSeconds)
        : fieldOfView(fieldOfView), blendSeconds(blendSeconds), brain(brain) {}

    float fieldOfView;
    /// How long the brain takes to come to this camera; 0 cuts.
    float blendSeconds;
    /// What it turns to; with none it looks along its own +z.
    Ref<Object> lookAt;
    /// Added to the target's position, in world space.
    Vec3 lookAtOffset{};

    int Priority() const { return priority; }
    void SetPriority(int value);

    Shot GetShot() const;

private:
    void OnCreate() override { SetPriority(priority); }

    Ref<CameraBrain> brain;
    int priority = 0;
};

}  // namespace fivelane
