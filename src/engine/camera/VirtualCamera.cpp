/*
 * Chooses a live virtual camera each late frame and eases the real camera towards its shot.
 * Virtual cameras enter the brain's list through `SetPriority`, and `LiveCamera` picks from it. A
 * change of live camera makes `Reblend` store the present view as the start, from which
 * `OnLateFrame` mixes until `blended` reaches 1.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"

namespace fivelane {

VirtualCamera* CameraBrain::LiveCamera() const {
    VirtualCamera* best = nullptr;
    for (const auto& camera : cameras)
        if (camera && camera->Live() && (!best || camera->Priority() >= best->Priority()))
            best = camera.Get();
    return best;
}

void CameraBrain::Reblend() {
    from = {{GetTransform().LocalPosition(), GetTransform().LocalRotation()},
            GetObject().Require<Camera>().lens.fieldOfView};
    blended = 0;
}

void CameraBrain::OnLateFrame() {
    VirtualCamera* const live = LiveCamera();
    if (!live) return;
    // The first camera ever shown does not come here, and `blended` starts at 1, so the view
    // begins on its shot without a blend.
    if (shown && shown.Get() != live) Reblend();
    shown = live;
    // With `blendSeconds` 0.5, a frame of 0.1 s adds 0.2, so the blend takes five such frames.
    blended = live->blendSeconds > 0 ? Clamp01(blended + Time::Delta() / live->blendSeconds) : 1;

    const Shot to = live->GetShot();
    const Transform& parent = GetObject().Parent()->transform;
    const float t = Eased(Ease::InOutSine, blended);
    // Positions mix in the parent's space, but rotations in world space, so the stored rotation is
    // first turned by the parent's present one.
    GetTransform()
        .SetLocalPosition(Mix(from.pose.position, parent.ToLocal(to.pose.position), t))
        .SetRotation(glm::slerp(parent.Rotation() * from.pose.rotation, to.pose.rotation, t));
    // Only the target is fitted; `from` was read off the lens and is fitted already.
    GetObject().Require<Camera>().lens.fieldOfView = Mix(from.fieldOfView, FittedToScreen(to.fieldOfView), t);
}

float CameraBrain::FittedToScreen(float fieldOfView) const {
    // Framed for 0.5625, a 1080 by 2400 screen gives 1.25, and 60 degrees widen to about 71.6. The
    // tangent is scaled, not the angle, because the visible extent grows with the tangent.
    const float narrowing = framedAspect * Screen::Size().y / Screen::Size().x;
    if (narrowing <= 1) return fieldOfView;
    return 2 * glm::degrees(std::atan(std::tan(glm::radians(fieldOfView / 2)) * narrowing));
}

void VirtualCamera::SetPriority(int value) {
    priority = value;
    // Removing and appending puts this camera last, even when its priority is unchanged. The call
    // from `OnCreate` is what first registers it.
    std::erase(brain->cameras, Ref(this));
    brain->cameras.emplace_back(this);
}

Shot VirtualCamera::GetShot() const {
    const Vec3 position = GetTransform().Position();
    const Quat rotation = lookAt ? LookRotation(lookAt->transform.Position() + lookAtOffset - position)
                                 : GetTransform().Rotation();
    return {{position, rotation}, fieldOfView};
}

}  // namespace fivelane
