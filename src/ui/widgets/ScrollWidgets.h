#pragma once

// Components that a layout puts on scroll views and their parts. Each acts by itself.

#include "engine/canvas/ScrollView.h"

namespace fivelane {

/// An upright list inside another, which passes a drag outward when it is at its top or the outer one is
/// not at its bottom.
class ScrollRectInner final : public ScrollView {
public:
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    bool ShouldRoute(const PointerEvent& event);
    void TellAncestors(void (DragHandler::*hear)(const PointerEvent&), const PointerEvent& event) const;
    void Begin(const PointerEvent& event);

    bool routeToParent = false;
};

/// On the object that takes the drags of a page and the list at its foot: one movement of the finger scrolls
/// the page to its end and carries on in the list, and back.
class ScrollerSwitcher final : public Component, public DragHandler {
public:
    Ref<ScrollView> parent, child;

    void OnBeginDrag(const PointerEvent& event) override { _scroller->OnBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { _scroller->OnEndDrag(event); }

private:
    void OnStart() override { _scroller = parent; }
    void HandOver(const PointerEvent& event, std::optional<float> pinAt);

    Ref<ScrollView> _scroller;
};

/// A header, anchored to the top of a list's content, that sticks to the top of the view.
class UIScrollTopFixed final : public Component {
public:
    Ref<ScrollView> scrollView;
    /// Fades in while the header is stuck. May be empty.
    Ref<Object> colorBackground;

private:
    void OnStart() override;
    void Follow();

    Vec2 selfAnchoredPosition{};
    bool isfixed = false;
};

/// Adds to its height what the screen has beyond the reference height, less any notch.
class FixChildScrollRect final : public Component {
    void OnStart() override;
};

/// Grows downward by what the screen has beyond the reference height.
class FixRect4ScrollRect final : public Component {
    void OnStart() override;
};

/// Gives `child` the height of `parent` that `filter` leaves, and fits its own to that.
class ContentSizeFilterEx final : public Component {
public:
    Ref<CanvasRect> parent, child, filter;

private:
    void OnStart() override;
};

/// Moves a text that is wider than this object to and fro. The text's rectangle must be as wide as the text.
class ComMarquee final : public Component {
public:
    Ref<CanvasRect> graphic;
    /// How far past each end it goes.
    float padding = 0;
    /// In units per frame.
    float speed = 1;

private:
    void OnStart() override { oriPos = graphic->Position(); }
    void OnFrame() override;

    float dir = -1;
    Vec2 oriPos{};
};

}  // namespace fivelane
