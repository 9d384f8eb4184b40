/*
 * Flattens the canvas trees into one list of rectangles, parents before children, so that later
 * entries lie in front. Each canvas is laid out first, because the walk reads the laid-out bounds.
 * What a rectangle inherits travels down as a `Placed` passed by value, so changes made for one
 * child never reach its siblings.
 */
#include "engine/canvas/Placed.h"

#include "engine/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Controls.h"

namespace fivelane {
namespace {

constexpr float Invisible = 1.0f / 512;

Affine Flat(const Mat4& matrix) { return {glm::mat2(Vec2(matrix[0]), Vec2(matrix[1])), Vec2(matrix[3])}; }

// Needs `bounds` and `toScreen` of this rectangle to be set already, since the zoom is taken about
// its centre.
void Inherit(const CanvasGroup& group, Placed& placed) {
    placed.alpha *= Clamp01(group.alpha);
    placed.interactable &= group.interactable;
    placed.touchable &= group.touchable;
    const Vec2 centre = placed.toScreen(placed.bounds.Center());
    // The centre stays put: with a zoom of 2 and a centre at x = 100, x = 110 goes to 220 - 100 =
    // 120. Outer zooms apply after this one, and `toScreen` stays unzoomed.
    placed.zoom = placed.zoom * Affine{glm::mat2(group.zoom), centre * (1 - group.zoom)};
}

void Collect(CanvasRect& rect, Placed placed, const Affine& worldToScreen, std::vector<Placed>& all) {
    const Object& object = rect.GetObject();
    placed.rect = &rect;
    placed.bounds = rect.LaidOutBounds();
    placed.toScreen = worldToScreen * Flat(object.transform.Matrix());
    for (const auto& component : object.Components()) {
        if (component.get() == &rect || !component->Enabled()) continue;
        const Component& kind = *component;
        // Matches the exact class, so a class derived from `CanvasGroup` does not count as one.
        if (typeid(kind) == typeid(CanvasGroup)) {
            Inherit(static_cast<const CanvasGroup&>(*component), placed);
        } else if (typeid(kind) == typeid(Mask)) {
            placed.clip = placed.Shown();
        } else if (const auto* control = dynamic_cast<const Pressable*>(component.get())) {
            if (!control->interactable) placed.alpha *= control->disabledAlpha;
        }
    }
    // Drops the whole subtree, as children would start from this alpha and clip. A clip can only
    // shrink on the way down.
    if (placed.alpha < Invisible || placed.clip.Empty()) return;
    all.push_back(placed);

    for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = object.Child(i);
        auto* childRect = child.Active() ? child.Get<CanvasRect>() : nullptr;
        if (childRect && !childRect->IsCanvas()) Collect(*childRect, placed, worldToScreen, all);
    }
}

}  // namespace

Rect Affine::operator()(const Rect& rect) const {
    const Vec2 half = rect.Size() / 2.0f;
    // Half the box's size after mapping. A quarter turn of a 4 by 2 box gives (0, 1) * 2 + (1, 0)
    // * 1 = (1, 2), so it comes out 2 by 4.
    const Vec2 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y;
    const Vec2 centre = (*this)(rect.Center());
    return {centre - reach, centre + reach};
}

bool Placed::Covers(Vec2 pixel) const {
    // Axes with no area have no inverse, so this must come before the division into the
    // rectangle's own space. The touch margin widens the bounds but never reaches past the clip.
    if (!clip.Contains(pixel) || toScreen.Scale() == 0) return false;
    return bounds.Grown(rect->touchMargin).Contains(glm::inverse(toScreen.axes) * (pixel - toScreen.origin));
}

std::vector<Placed> PlacedRects() {
    std::vector<Placed> all;
    for (const Canvas* canvas : Canvas::All())
        std::ranges::move(PlacedRects(*canvas), std::back_inserter(all));
    return all;
}

std::vector<Placed> PlacedRects(const Canvas& canvas) {
    std::vector<Placed> all;
    if (!canvas.onDisplay) return all;
    CanvasRect& root = CanvasRect::Of(canvas.GetObject());
    root.LayOutTree();
    Placed screen;
    screen.clip = {{0, 0}, Screen::Size()};
    Collect(root, screen, {glm::mat2(canvas.PixelsPerUnit()), canvas.ToScreen({0, 0})}, all);
    return all;
}

}  // namespace fivelane
