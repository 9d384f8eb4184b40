#include "ui/windows/GuiRectAnim.h"

#include "engine/Time.h"
#include "engine/canvas/Canvas.h"
#include "platform/Log.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

/// A slide ends this many canvas units from its goal.
constexpr float Arrived = 0.03f;
/// How far past the canvas's edge a panel hides, as a share of the canvas and of the panel.
constexpr float zakladka = 0.01f;
/// A fade takes as long as a slide of this many units.
constexpr float FadeDistance = 10;

}  // namespace

bool GuiRectAnim::SetUp() {
    if (awaked) return true;
    Object& panel = GetObject();
    if (!panel.GetInParents<Canvas>()) {
        panel.SetActive(false);
        Log::Error("canvas==null {}", panel.name);
        return false;
    }
    awaked = true;
    showPosition = CanvasRect::Of(panel).Position();
    if (showShowAnimAtAwake) Show();
    if (hideImmediatelyAtAwake) HideImmediately();
    return true;
}

void GuiRectAnim::Show(const std::function<void()>& onComplete) {
    if (!SetUp()) return;
    if (std::exchange(fixFirstShow, false)) {
        show = false;
        Place(0);
    }
    if (show) return;
    StartSlide(true);
    if (onComplete) onComplete();
}

void GuiRectAnim::Hide(const std::function<void()>& onComplete) {
    if (!SetUp()) return;
    StartSlide(false);
    // Nothing would move an inactive panel on, and it must not be found half way when it is next shown.
    if (!GetObject().ActiveInScene()) EndSlide();
    if (onComplete) onComplete();
}

void GuiRectAnim::ShowImmediately() {
    if (!SetUp()) return;
    fixFirstShow = false;
    StartSlide(true);
    EndSlide();
}

void GuiRectAnim::HideImmediately() {
    if (!SetUp()) return;
    StartSlide(false);
    EndSlide();
}

void GuiRectAnim::SetShowPosition(Vec2 position) {
    if (SetUp()) showPosition = position;
}

void GuiRectAnim::EditPositions(Vec2 offset) {
    if (!SetUp()) return;
    showPosition += offset;
    Place(shownShare);
}

Vec2 GuiRectAnim::HideOffset() const {
    if (myDirection == AnimDirection::custom) return hideOrDeltaPos;
    const Vec2 away =
        (Canvas::Of(GetObject()).Size() + CanvasRect::Of(GetObject()).Size()) * (zakladka + 0.5f);
    switch (myDirection) {
        case AnimDirection::up: return {0, away.y};
        case AnimDirection::down: return {0, -away.y};
        case AnimDirection::right: return {away.x, 0};
        default: return {-away.x, 0};
    }
}

void GuiRectAnim::StartSlide(bool toShown) {
    show = toShown;
    slideStart = Time::RealNow() + (show ? delayTime : 0);
    GetObject().GetOrAdd<CanvasGroup>().touchable = show;
    if (show && disableObjectOnHide) GetObject().SetActive(true);
}

void GuiRectAnim::Place(float share) {
    shownShare = share;
    CanvasRect::Of(GetObject())
        .SetPosition(share == 1 ? showPosition : showPosition + HideOffset() * (1 - share));
    if (fades) GetObject().GetOrAdd<CanvasGroup>().alpha = share;
}

void GuiRectAnim::EndSlide() {
    slideStart.reset();
    Place(show ? 1 : 0);
    if (!show && disableObjectOnHide) GetObject().SetActive(false);
}

void GuiRectAnim::OnFrame() {
    if (!slideStart || Time::RealNow() < *slideStart) return;
    const float goal = show ? 1 : 0;
    const float distance = std::max(glm::length(HideOffset()), fades ? FadeDistance : 0);
    if (std::abs(goal - shownShare) * distance > Arrived) {
        return Place(Lerp(shownShare, goal, static_cast<float>(Time::RealNow() - *slideStart) * speed));
    }
    EndSlide();
    if (const auto manager = WindowManager::Instance(); manager && show) manager->PanelShown();
}

}  // namespace fivelane
