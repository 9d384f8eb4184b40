/*
 * Moves the zoom of a CanvasGroup while a control is pressed, and eases a toggle's look between
 * off and on. Presses run as tweens through ZoomTo, while the toggle is compared with its look
 * every late frame.
 */
#include "ui/kit/Feedback.h"

#include "audio/playback/SoundEffectManager.h"
#include "engine/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Controls.h"
#include "engine/tween/Tween.h"

namespace fivelane::kit {
namespace {

/// A pressed control loses about this much of its longer side, so that cards dip as gently as icons.
constexpr float DipUnits = 22;
constexpr float DeepestDip = 0.12f;
constexpr float DipSeconds = 0.06f, RiseSeconds = 0.22f, SwitchSeconds = 0.14f;

Tween ZoomTo(Component& owner, float zoom, float seconds) {
    // Ends the tween still running, so that a quick release doesn't compete with the dip; the new
    // one starts from the zoom reached so far.
    tween::StopAll(owner);
    const Ref group(owner.GetObject().GetOrAdd<CanvasGroup>());
    return tween::Value(owner, group->zoom, zoom, seconds, [group](float now) { group->zoom = now; })
        .InRealTime();
}

}  // namespace

void PressFeedback::OnPointerDown(const PointerEvent&) {
    const Vec2 size = CanvasRect::Of(GetObject()).Size();
    // A control 480 long shrinks by 22 / 480, about 5%, while one of 104 would lose 21% and is
    // held to 12%. The 1 avoids dividing by zero before there is a size.
    ZoomTo(*this, 1 - std::min(DipUnits / std::max({size.x, size.y, 1.0f}), DeepestDip), DipSeconds);
}

void PressFeedback::OnPointerUp(const PointerEvent&) { ZoomTo(*this, 1, RiseSeconds).Easing(Ease::OutBack); }

void PressFeedback::OnPointerClick(const PointerEvent&) {
    if (clicks) SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::click);
}

void PressFeedback::OnDisable() {
    tween::StopAll(*this);
    // A dip cut short would otherwise leave the control small when it is shown again.
    if (auto* group = GetObject().Get<CanvasGroup>()) group->zoom = 1;
}

void ToggleLook::OnEnable() { shown.reset(); }

void ToggleLook::OnLateFrame() {
    const float goal = GetObject().Require<Toggle>().IsOn() ? 1 : 0;
    if (shown == goal) return;
    // A full switch takes 0.14 seconds, so a frame of 0.07 moves the look by half.
    shown = MoveTowards(shown.value_or(goal), goal, Time::RealDelta() / SwitchSeconds);
    show(*shown);
}

}  // namespace fivelane::kit
