/*
 * Runs two kinds of popup. One darkens its parent with a background of its own and destroys both
 * when hidden; the other is a page that a holder looks up by number, and whose panel is switched
 * on and off for reuse. The countdown page fills itself when shown, then asks for its ad and hides
 * itself.
 */
#include "ui/windows/Popup.h"

#include <array>

#include "core/save/DataManager.h"
#include "engine/canvas/Image.h"
#include "engine/tween/Tween.h"
#include "services/ads/AdGates.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticDataHelper.h"
#include "ui/widgets/Visibility.h"

namespace fivelane {
namespace {

constexpr float DarkenSeconds = 0.4f, LightenSeconds = 0.2f, SecondsUntilGone = 0.5f;
/// The heights of the countdown page's first children on a tablet.
constexpr std::array<float, 6> TabletHeights{535, 389, 312, 210, -198, -198};

}  // namespace

void PopupBase::Show() {
    CanvasRect& rect = CanvasRect::AddChild(*GetObject().Parent(), "PopupBackground");
    rect.blocksPointer = true;
    // A new child would otherwise lie in front of the popup and cover it.
    rect.GetObject().SetSiblingIndex(GetObject().SiblingIndex());
    background = rect.GetObject().Add<Image>();
    background->color = backgroundColor.WithAlpha(0);
    FadeBackground(backgroundColor.a, DarkenSeconds);
}

void PopupBase::Hide() {
    if (background) FadeBackground(0, LightenSeconds);
    // The wait outlasts the 0.2 second fade. The background is a sibling of the popup, not a
    // child, so it has to be destroyed separately.
    After(SecondsUntilGone, [this] {
        if (background) background->GetObject().Destroy();
        GetObject().Destroy();
    });
}

void PopupBase::FadeBackground(float alpha, float seconds) {
    Image& image = *background;
    // A popup hidden while still darkening would otherwise have two fades setting the same
    // opacity.
    tween::StopAll(image);
    tween::Value(image, image.color.a, alpha, seconds, [&image](float to) {
        image.color.a = to;
    }).Easing(Ease::Linear);
}

void PopUnitModel::OnStart() {
    if (!panel) panel = GetObject().Child(0);
}

void PopUnitModel::ShowPanel(const std::any& fromObj) {
    if (showBanner) AdsManager::Instance().ShowBanner();
    // The page fills itself before its panel appears, so old content is not seen.
    OnShow(fromObj);
    SetActiveIfThere(panel, true);
}

void PopUnitModel::HidePanel() {
    if (showBanner) AdsManager::Instance().HideBanner();
    SetActiveIfThere(panel, false);
}

void Pop_AdiPage::OnStart() {
    // The base finds `panel`, which the loop below needs.
    PopUnitModel::OnStart();
    if (!DataManager::isPad.Get()) return;
    for (int i = 0; i < std::min<int>(panel->ChildCount(), TabletHeights.size()); ++i) {
        CanvasRect& rect = CanvasRect::Of(panel->Child(i));
        rect.SetPosition({rect.Position().x, TabletHeights[i]});
    }
}

void Pop_AdiPage::OnShow(const std::any& fromObj) {
    Img_Progress->fillAmount = 1;
    // The cast gives null for any other content, which keeps the last type.
    if (const auto* asked = std::any_cast<AdType>(&fromObj)) type = *asked;
    RestartRoutine("CountDown", CountDown());
    AnalyticDataHelper::SetPageShow("adi_page");
}

Routine Pop_AdiPage::CountDown() {
    for (float timer = showTime; timer > 0;) {
        co_await EndOfFrame();
        timer -= Time::Delta();
        // With 0.5 seconds to show, 0.1 seconds leave 0.4 / 0.5 = 0.8 of the image. A `showTime`
        // of 0 skips the loop, and with it the division.
        Img_Progress->fillAmount = Clamp01(timer / showTime);
    }
    GlobalFunc::RealNowShowShowIntersAd(type);
    Log::Error("second show adi from popwnd_adi");
    HidePanel();
}

Ref<PopUnitModel> PopNewWndByOrvane::Page(PopWndStatByOrvane stat) const {
    // `Empty`, which is -1, turns into the largest index and so fails the bounds test like any
    // other number past the end.
    const auto index = static_cast<std::size_t>(stat);
    return index < popWnds.size() ? popWnds[index] : nullptr;
}

void PopNewWndByOrvane::ShowPopWnd(const std::any& fromObj, PopWndStatByOrvane stat) {
    if (const auto page = Page(stat)) page->ShowPanel(fromObj);
}

void PopNewWndByOrvane::HidePopWnd(PopWndStatByOrvane stat) {
    if (const auto page = Page(stat)) page->HidePanel();
}

}  // namespace fivelane
