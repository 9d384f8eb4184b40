/*
 * Works out sizes and places of canvas rectangles on demand. Setters store a value and call
 * `Invalidate`, which marks the way up to the canvas. A query runs `Resolve`, which settles the
 * ancestors from the root down before this rectangle; `LayOutTree` does the same and then descends
 * into stale, active children. Either way results arrive through `Settle`, which writes `home`,
 * `size` and the transform. The results are mutable so that const queries can refresh them.
 */
#include "engine/canvas/CanvasRect.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Layout.h"

namespace fivelane {

CanvasRect& CanvasRect::Of(Object& object) {
    if (auto* existing = object.Get<CanvasRect>()) return *existing;
    auto& added = object.Add<CanvasRect>();
    added.Invalidate();
    return added;
}

CanvasRect& CanvasRect::AddChild(Object& parent, std::string name) {
    return Of(parent.AddChild(std::move(name)));
}

template <class T>
CanvasRect& CanvasRect::Change(T& field, const T& value) {
    // Setting an equal value leaves the marks and measurements alone, so setters are cheap to
    // repeat every frame.
    if (std::exchange(field, value) != value) Invalidate();
    return *this;
}

CanvasRect& CanvasRect::SetAnchors(Vec2 min, Vec2 max) {
    return Change(anchorMin, min).Change(anchorMax, max);
}
CanvasRect& CanvasRect::SetPivot(Vec2 fraction) { return Change(pivot, fraction); }
CanvasRect& CanvasRect::FitContent(Axis axis, float least) { return Change(leastSize[axis], {least}); }
CanvasRect& CanvasRect::SetSpills(bool on) { return Change(spills, on); }
CanvasRect& CanvasRect::SetWeight(float share) { return Change(weight, share); }
CanvasRect& CanvasRect::SetFloating(bool on) { return Change(floating, on); }

Vec2 CanvasRect::Position() const { return Vec2(GetTransform().LocalPosition()) - home; }

CanvasRect& CanvasRect::SetPosition(Vec2 offset) {
    // Nothing is invalidated, because an offset changes neither this rectangle's size nor where
    // its siblings go.
    GetTransform().SetLocalPosition({home + offset, GetTransform().LocalPosition().z});
    return *this;
}

CanvasRect& CanvasRect::SetSizeDelta(Axis axis, float length) {
    return Change(leastSize[axis], {}).Change(sizeDelta[axis], length);
}

CanvasRect& CanvasRect::SetSizeDelta(Vec2 newSize) {
    return SetSizeDelta(Horizontal, newSize.x).SetSizeDelta(Vertical, newSize.y);
}

Edges CanvasRect::Insets() const {
    // With position 0, a centred pivot and a size delta of (-40, -20), `min` is (20, 10) and `max`
    // (-20, -10), so the insets are 20 left and right, 10 top and bottom.
    const Vec2 min = Position() - sizeDelta * pivot;
    const Vec2 max = min + sizeDelta;
    return {min.x, -max.y, -max.x, min.y};
}

CanvasRect& CanvasRect::SetInsets(Edges insets) {
    // The call to `Change` is sequenced before the argument of `SetPosition`, so `sizeDelta` there
    // is already the new one.
    return Change(sizeDelta, -insets.Total())
        .SetPosition(Vec2(insets.left, insets.bottom) + sizeDelta * pivot);
}

Vec2 CanvasRect::Size() const {
    Resolve();
    return size;
}

Rect CanvasRect::Bounds() const {
    Resolve();
    return LaidOutBounds();
}

float CanvasRect::WantedWidth() const {
    // A stretching rectangle asks for nothing, as its size comes from the room it is given.
    if (!FitsContent(Horizontal)) return Stretches(Horizontal) ? 0 : sizeDelta.x;
    if (!measuredWidth) {
        const auto* content = GetObject().Get<Measurable>();
        measuredWidth = std::max(content ? content->ContentWidth() : 0, *leastSize[Horizontal]);
    }
    return *measuredWidth;
}

float CanvasRect::WantedHeight(float width) const {
    if (!FitsContent(Vertical)) return Stretches(Vertical) ? 0 : sizeDelta.y;
    // The height depends on the width, as with wrapped text, so the one cached result counts only
    // for the width it was measured at.
    if (!measuredSize || measuredSize->x != width) {
        const auto* content = GetObject().Get<Measurable>();
        measuredSize = {width, std::max(content ? content->ContentHeight(width) : 0, *leastSize[Vertical])};
    }
    return measuredSize->y;
}

bool CanvasRect::IsCanvas() const {
    // Asked of every rectangle in every frame, and comparing types is far cheaper than casting.
    return std::ranges::any_of(GetObject().Components(),
                               [](const auto& each) { return typeid(*each) == typeid(Canvas); });
}

CanvasRect* CanvasRect::ParentRect() const {
    const Object* parent = GetObject().Parent();
    // A canvas under another rectangle is a root of its own: neither sizes nor invalidation cross
    // it.
    return parent && !IsCanvas() ? parent->Get<CanvasRect>() : nullptr;
}

Vec2 CanvasRect::FromScreen(Vec2 pixel) const {
    // Settling may move the transform, so it has to come before the conversion.
    Resolve();
    return GetTransform().ToLocal({Canvas::Of(GetObject()).FromScreen(pixel), 0});
}

Vec2 CanvasRect::ToScreen(Vec2 point) const {
    Resolve();
    return Canvas::Of(GetObject()).ToScreen(GetTransform().ToWorld({point, 0}));
}

void CanvasRect::Invalidate() {
    // Ancestors are marked too, since they may be sized by this content, and since `LayOutStale`
    // turns back at the first rectangle without a mark.
    for (CanvasRect* each = this; each; each = each->ParentRect()) {
        each->childrenStale = each->treeStale = true;
        each->measuredWidth.reset();
        each->measuredSize.reset();
    }
}

void CanvasRect::OnRearranged() {
    // `arrangedBy` is the rectangle that placed this one last, which need not be its parent now.
    // Both must arrange their children again.
    if (arrangedBy) arrangedBy->Invalidate();
    Invalidate();
}

void CanvasRect::LayOutTree() {
    Resolve();
    LayOutStale();
}

void CanvasRect::LayOutStale() {
    if (!treeStale) return;
    // Children are settled before the descent, so that one whose size changes here is marked in
    // time to be visited below. Inactive ones are skipped and keep their marks.
    ArrangeChildren();
    treeStale = false;
    for (int i = 0; i < GetObject().ChildCount(); ++i) {
        const Object& child = GetObject().Child(i);
        if (auto* rect = child.Active() ? child.Get<CanvasRect>() : nullptr) rect->LayOutStale();
    }
}

void CanvasRect::Resolve() const {
    if (const CanvasRect* parent = ParentRect()) {
        parent->Resolve();
        parent->ArrangeChildren();
    } else if (const auto* canvas = GetObject().Get<Canvas>()) {
        Settle({0, 0}, canvas->Size());
    } else {
        PlaceByAnchors({});
    }
}

void CanvasRect::ArrangeChildren() const {
    // The mark is cleared before the work. A layout that asks a child for its size gets back here
    // through `Resolve`, and would otherwise recurse without end.
    if (!std::exchange(childrenStale, false)) return;
    const auto* layout = GetObject().Get<Layout>();
    if (layout) layout->Arrange(LaidOutBounds());
    for (int i = 0; i < GetObject().ChildCount(); ++i) {
        const auto* child = GetObject().Child(i).Get<CanvasRect>();
        if (!child || child->IsCanvas()) continue;
        child->arrangedBy = child->ParentRect();
        if (!layout || !Layout::Manages(*child)) child->PlaceByAnchors(LaidOutBounds());
    }
}

void CanvasRect::PlaceByAnchors(const Rect& area) const {
    Vec2 newSize = area.Size() * (anchorMax - anchorMin) + sizeDelta;
    if (!Stretches(Horizontal)) {
        // An area without width sets no limit; otherwise content would be squeezed to nothing.
        const bool limited = FitsContent(Horizontal) && !spills && area.Size().x > 0;
        newSize.x = limited ? std::min(WantedWidth(), area.Size().x) : WantedWidth();
    }
    // The height comes after the width, which it may depend on.
    if (!Stretches(Vertical)) newSize.y = WantedHeight(newSize.x);
    // The home is the pivot's share of the way between the anchors: the centre for a filling
    // rectangle with a centred pivot, the anchor itself for a pinned one.
    Settle(area.PointAt(glm::mix(anchorMin, anchorMax, pivot)), newSize);
}

void CanvasRect::Settle(Vec2 newHome, Vec2 newSize) const {
    if (newHome != home) {
        // The offset has to be read before `home` changes, as `Position` is measured from it.
        const Vec2 offset = Position();
        home = newHome;
        GetTransform().SetLocalPosition({home + offset, GetTransform().LocalPosition().z});
    }
    newSize = glm::max(newSize, 0.0f);
    // Only a new size affects the children. They are placed in bounds relative to the pivot, so a
    // new home carries them along.
    if (std::exchange(size, newSize) != newSize) childrenStale = treeStale = true;
}

}  // namespace fivelane
