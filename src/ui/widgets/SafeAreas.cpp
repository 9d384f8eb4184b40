/*
 * Fits the interface to the screen's usable area and reports changes of its size. One watch per
 * launch is shared by all the canvas helpers; the first of them compares the screen with the last
 * known values each frame, raises the events and has every helper renew its insets.
 * `SetCanvasBounds` works apart from that: it keeps its own last area and moves its panel's
 * anchors when `UpdateSafeArea` finds a difference.
 */
#include "ui/widgets/SafeAreas.h"

#include "engine/CurrentPlatform.h"
#include "engine/PerLaunch.h"
#include "engine/Time.h"
#include "platform/Log.h"

namespace fivelane {
namespace {

constexpr float BannerLift = 120;
/// Added to a cut-out's own depth.
constexpr float CutOutMargin = 10;

Vec2 SafeSize() { return {Screen::SafeArea().width, Screen::SafeArea().height}; }
bool IsWide(Vec2 size) { return size.x > size.y; }

struct ScreenWatch {
    Event<> onOrientationChange, onResolutionChange;
    std::vector<Ref<CanvasHelper>> helpers;
    // Starting from the present sizes keeps the first check from reporting a change that never
    // happened.
    Vec2 lastResolution = Screen::Size();
    Vec2 lastSafeArea = SafeSize();
    bool isLandscape = false;
};

void CheckResolution(ScreenWatch& watch) {
    const Vec2 now = Screen::Size();
    const Vec2 old = std::exchange(watch.lastResolution, now);
    if (old == now) return;
    // Set before either event is raised, so handlers already read the new value.
    watch.isLandscape = IsWide(now);
    // Raises one event or the other, not both: 1080x1920 to 1920x1080 is an orientation change,
    // 1080x1920 to 1080x2000 a resolution change. A square counts as portrait.
    if (IsWide(old) != IsWide(now)) {
        const auto name = [](Vec2 size) { return IsWide(size) ? "Landscape" : "Portrait"; };
        Log::Info("Orientation changed from {} to {} at {}", name(old), name(now), Time::Now());
        watch.onOrientationChange.Raise();
    } else {
        Log::Info("Resolution changed from ({}, {}) to ({}, {}) at {}", old.x, old.y, now.x, now.y,
                  Time::Now());
        watch.onResolutionChange.Raise();
    }
}

void CheckSafeArea(ScreenWatch& watch) {
    const Vec2 now = SafeSize();
    const Vec2 old = std::exchange(watch.lastSafeArea, now);
    if (old == now) return;
    Log::Info("Safe Area changed from ({}, {}) to ({}, {}) at {}", old.x, old.y, now.x, now.y, Time::Now());
    for (const Ref<CanvasHelper>& helper : watch.helpers) helper->ApplySafeArea();
}

}  // namespace

Notch Notch::OfDevice() {
    if (CurrentPlatform().device.IsIos()) return {};
    return {CurrentPlatform().activity.HasNotch(), CurrentPlatform().activity.GetNotchHeight()};
}

void AdapterBannerPosition::OnStart() {
    Log::Info("测试适配.safeArea.y{}", Screen::SafeArea().y);
    if (Screen::SafeArea().y <= 0) return;
    CanvasRect& rect = CanvasRect::Of(GetObject());
    // Keeps the top and right insets and replaces the other two.
    rect.SetInsets({0, rect.Insets().top, rect.Insets().right, BannerLift});
}

void Velmora::SetCanvasBounds::OnCreate() {
    if (!_panel) _panel = CanvasRect::Of(GetObject());
    notch = Notch::OfDevice();
    Log::Info("测试适配hasNotch:{}", notch.hasNotch);
    Log::Info("测试适配notchHeight:{}", notch.notchHeight);
}

void Velmora::SetCanvasBounds::UpdateSafeArea() {
    if (!_panel) return;
    Screen::Area area = Screen::SafeArea();
    if (notch.hasNotch) {
        // With a notch the area runs from 0 up to the notch: a height of 2400 less a notch of 90
        // leaves 2310. As `y` is then 0, the margin below is not added.
        area.y = 0;
        area.height = static_cast<float>(Screen::Height() - notch.notchHeight);
    }
    if (area.y > 0) area.height += CutOutMargin;
    // Compares the adjusted area, which is also what `ApplySafeArea` stores, so repeated calls on
    // an unchanged screen do nothing.
    if (area != lastSafeArea) ApplySafeArea(area);
}

void Velmora::SetCanvasBounds::ApplySafeArea(Screen::Area area) {
    const Vec2 corner(area.x, area.y);
    // The position is left alone: it is zero unless the panel is sliding.
    _panel->SetSizeDelta({0, 0});
    // Anchors are shares of the screen: an area 2310 high from 0 on a screen of 2400 puts the
    // upper anchor at 0.9625.
    _panel->SetAnchors(corner / Screen::Size(), (corner + Vec2(area.width, area.height)) / Screen::Size());
    lastSafeArea = area;
}

Event<>& CanvasHelper::onOrientationChange() { return PerLaunch<ScreenWatch>().onOrientationChange; }
Event<>& CanvasHelper::onResolutionChange() { return PerLaunch<ScreenWatch>().onResolutionChange; }
bool CanvasHelper::isLandscape() { return PerLaunch<ScreenWatch>().isLandscape; }

Vec2 CanvasHelper::GetCanvasSize() {
    const auto& helpers = PerLaunch<ScreenWatch>().helpers;
    // Zero until a helper exists, so check before dividing by it.
    return helpers.empty() ? Vec2(0) : CanvasRect::Of(helpers.front()->GetObject()).Size();
}

void CanvasHelper::ApplySafeArea() const {
    if (safeAreaTransforms.empty()) return;
    const Screen::Area area = Screen::SafeArea();
    Log::Info("safeArea - ({}, {}, {}, {})", area.x, area.y, area.width, area.height);
    if (area.y > 0) Log::Info("{} - {} - {}", Screen::Height(), area.height, area.y);
    for (const Ref<CanvasRect>& rect : safeAreaTransforms) {
        // A depth of 80 gives an inset of 90. Writing 0 otherwise clears an inset left from an
        // earlier orientation.
        if (rect) rect->SetInsets({0, area.y > 0 ? area.y + CutOutMargin : 0, 0, 0});
    }
}

void CanvasHelper::OnCreate() { PerLaunch<ScreenWatch>().helpers.emplace_back(*this); }

void CanvasHelper::OnFrame() {
    auto& watch = PerLaunch<ScreenWatch>();
    // Only the first helper checks, because a check stores the new sizes and a second one would
    // find no change. The list cannot be empty here, since each helper joins it on creation.
    if (watch.helpers.front().Get() != this) return;
    CheckResolution(watch);
    CheckSafeArea(watch);
}

// If the first helper goes, the next in the list takes over the checks.
void CanvasHelper::OnDestroy() { std::erase(PerLaunch<ScreenWatch>().helpers, Ref(*this)); }

}  // namespace fivelane
