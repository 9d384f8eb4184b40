/*
 * Passes drags between nested scroll views, pins a header, moves over-wide text and fits
 * rectangles to the screen's height. Both nested-scroll components weigh the drag's direction
 * against which view is at its limit, then end the drag on one receiver before beginning it on the
 * other. Normalized positions run from 1 at the top to 0 at the bottom. The size fixers act once
 * at start, while the header follows scroll changes and the marquee moves every frame.
 */
#include "ui/widgets/ScrollWidgets.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/HitTest.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"
#include "ui/widgets/SafeAreas.h"

namespace fivelane {
namespace {

constexpr float AtTop = 0.9999f, AboveBottom = 0.001f;
constexpr float HeaderFadeSeconds = 0.3f;

/// In whole canvas units; negative on a squat canvas.
float ExtraHeight(const Object& object) {
    return std::floor(Canvas::Of(object).Size().y) - Canvas::ReferenceSize.y;
}

void Heighten(CanvasRect& rect, float by) { rect.SetSizeDelta(Vertical, rect.SizeDelta().y + by); }

}  // namespace

void ScrollRectInner::TellAncestors(void (DragHandler::*hear)(const PointerEvent&),
                                    const PointerEvent& event) const {
    for (const Object* each = GetObject().Parent(); each; each = each->Parent()) {
        for (DragHandler* handler : LiveHandlers<DragHandler>(*each)) (handler->*hear)(event);
    }
}

bool ScrollRectInner::ShouldRoute(const PointerEvent& event) {
    auto* outer = GetObject().Parent()->GetInParents<ScrollView>();
    // A purely sideways move gives no reason to change sides, so the current route stands.
    if (!outer || event.delta.y == 0) return routeToParent;
    if (event.delta.y < 0 && NormalizedPosition() >= AtTop) {
        SetNormalizedPosition(1);
        return true;
    }
    if (event.delta.y > 0 && outer->NormalizedPosition() >= AboveBottom) {
        outer->SetNormalizedPosition(0);
        return true;
    }
    return false;
}

void ScrollRectInner::OnPotentialDrag(const PointerEvent& event) {
    // Which side will take the drag is not known yet, so both are prepared.
    TellAncestors(&DragHandler::OnPotentialDrag, event);
    ScrollView::OnPotentialDrag(event);
}

void ScrollRectInner::OnBeginDrag(const PointerEvent& event) {
    routeToParent = ShouldRoute(event);
    Begin(event);
}

void ScrollRectInner::Begin(const PointerEvent& event) {
    routeToParent ? TellAncestors(&DragHandler::OnBeginDrag, event) : ScrollView::OnBeginDrag(event);
}

void ScrollRectInner::OnDrag(const PointerEvent& event) {
    if (const bool route = ShouldRoute(event); route != routeToParent) {
        // The old receiver must hear the end while routeToParent still points at it. OnEndDrag
        // also clears the flag, so the new route is stored after it and before Begin reads it.
        OnEndDrag(event);
        routeToParent = route;
        Begin(event);
    }
    routeToParent ? TellAncestors(&DragHandler::OnDrag, event) : ScrollView::OnDrag(event);
}

void ScrollRectInner::OnEndDrag(const PointerEvent& event) {
    std::exchange(routeToParent, false) ? TellAncestors(&DragHandler::OnEndDrag, event)
                                        : ScrollView::OnEndDrag(event);
}

void ScrollerSwitcher::OnDrag(const PointerEvent& event) {
    _scroller->OnDrag(event);
    const bool onPage = _scroller == parent;
    if (event.delta.y < 0) {
        const bool listAtTop = child->NormalizedPosition() >= 1;
        // One comparison covers both directions of the switch: an active page with the list at 0.6
        // hands over to the list, and an active list at 1 hands over to the page. Only a scroller
        // that has reached its limit is pinned there.
        if (onPage != listAtTop) HandOver(event, onPage ? std::nullopt : std::optional(1.0f));
    } else {
        const bool pageAtEnd = parent->NormalizedPosition() <= 0;
        if (onPage == pageAtEnd) HandOver(event, onPage ? std::optional(0.0f) : std::nullopt);
    }
}

void ScrollerSwitcher::HandOver(const PointerEvent& event, std::optional<float> pinAt) {
    _scroller->OnEndDrag(event);
    // Ending a drag can leave a scroller coasting, which would carry it off the position pinned
    // next.
    _scroller->StopMovement();
    if (pinAt) _scroller->SetNormalizedPosition(*pinAt);
    _scroller = _scroller == parent ? child : parent;
    _scroller->OnBeginDrag(event);
}

void UIScrollTopFixed::OnStart() {
    if (!scrollView) return;
    GetObject().SetParent(scrollView->Content().GetObject());
    selfAnchoredPosition = CanvasRect::Of(GetObject()).Position();
    scrollView->onValueChanged.Subscribe(*this, [this](float) { Follow(); });
    Follow();
}

void UIScrollTopFixed::Follow() {
    const float offset = scrollView->Offset();
    // The header is a child of the moving content, so holding still on screen means moving against
    // it. With a rest position of -200, an offset of 150 leaves it at -200 and an offset of 260
    // puts it at -260.
    const bool stuck = offset > -selfAnchoredPosition.y;
    CanvasRect::Of(GetObject())
        .SetPosition({selfAnchoredPosition.x, stuck ? -offset : selfAnchoredPosition.y});
    // Cells made since must not cover it.
    const int front = GetObject().Parent()->ChildCount() - 1;
    if (GetObject().SiblingIndex() != front) GetObject().SetSiblingIndex(front);

    if (std::exchange(isfixed, stuck) == stuck || !colorBackground) return;
    auto& group = colorBackground->GetOrAdd<CanvasGroup>();
    // Without this, a quick reversal would leave two fades writing the same alpha. The new fade
    // starts from the value reached so far.
    tween::StopAll(group);
    tween::Value(group, group.alpha, stuck ? 1.0f : 0.0f, HeaderFadeSeconds,
                 [&group](float alpha) { group.alpha = alpha; });
}

void FixChildScrollRect::OnStart() {
    auto* rect = GetObject().Get<CanvasRect>();
    if (!rect) return;
    const Notch notch = Notch::OfDevice();
    Log::Info("FixChildScrollRect hasNotch: {}, notchHeight: {}", notch.hasNotch, notch.notchHeight);
    const float hidden =
        notch.hasNotch ? static_cast<float>(notch.notchHeight) : Screen::Size().y - Screen::SafeArea().height;
    Heighten(*rect, ExtraHeight(GetObject()) - hidden);
}

void FixRect4ScrollRect::OnStart() {
    const float extra = ExtraHeight(GetObject());
    if (extra <= 0) return;
    CanvasRect& rect = CanvasRect::Of(GetObject());
    Heighten(rect, extra);
    // With a centred pivot the added height spreads both ways, so the top edge stays put only if
    // the centre drops by half: 420 more height, 210 down.
    rect.SetPosition(rect.Position() - Vec2(0, std::floor(extra / 2)));
}

void ContentSizeFilterEx::OnStart() {
    const float height = parent->Size().y - filter->Size().y;
    child->SetSizeDelta(Vertical, height);
    CanvasRect::Of(GetObject()).SetSizeDelta(Vertical, height + child->Position().y);
    Log::Info("{} child size {} filter {}", parent->Size().y, child->Size().y, filter->Size().y);
}

void ComMarquee::OnFrame() {
    const float maxDelta = graphic->Size().x - CanvasRect::Of(GetObject()).Size().x;
    const Vec2 position = maxDelta < 0 ? oriPos : graphic->Position() + Vec2(dir * speed, 0);
    graphic->SetPosition(position);
    // A text 300 wide in an object 200 wide, with pivot 0.5 and padding 10, turns at 60 and -60.
    // Each end sets the direction instead of negating it, so a text still past the end on the next
    // frame keeps coming back.
    if (maxDelta < 0 || position.x >= padding + maxDelta * graphic->Pivot().x) {
        dir = -1;
    } else if (position.x <= -(padding + maxDelta * (1 - graphic->Pivot().x))) {
        dir = 1;
    }
}

}  // namespace fivelane
