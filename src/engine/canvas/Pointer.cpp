/*
 * Turns a frame's pointer and key input into handler calls. One dispatcher per launch remembers
 * what is hovered, touched, pressed, dragged and selected from frame to frame. `Dispatch` makes
 * one hit test and reports hover, press, move, release and wheel from it, in that order, then
 * sends the keys to the selected object. A press that moves far enough may become a drag, which
 * takes the place of its click.
 */
#include "engine/canvas/Pointer.h"

#include "engine/Faults.h"
#include "engine/Input.h"
#include "engine/PerLaunch.h"
#include "engine/Screen.h"
#include "engine/canvas/HitTest.h"

namespace fivelane {
namespace {

/// How far a press moves before it is a drag, as a share of the screen's width.
constexpr float DragThreshold = 0.02f;

// A null target is passed over, so callers hand in empty references without a check. Each handler
// is guarded on its own.
template <class Handler, class... Params, class... Args>
void Tell(const Ref<Object>& target, void (Handler::*hear)(Params...), const Args&... args) {
    if (!target) return;
    const std::string where = target->name;  // a handler may rename it
    for (Handler* handler : LiveHandlers<Handler>(*target)) {
        Faults::Guard(where, [&] { (handler->*hear)(args...); });
    }
}

// Climbs from the nearest object with drag handlers to the first that takes this axis. When all
// refuse, the nearest gets the drag after all, so a refusal counts only if someone further up
// accepts.
Object* DragTarget(Object* from, Axis axis) {
    Object* const nearest = NearestWith<DragHandler>(from);
    const auto takes = [&](const DragHandler* handler) { return handler->TakesDrag(axis); };
    for (Object* each = nearest; each; each = NearestWith<DragHandler>(each->Parent())) {
        if (std::ranges::any_of(LiveHandlers<DragHandler>(*each), takes)) return each;
    }
    return nearest;
}

class Dispatcher {
public:
    void Run() {
        if (!enabled) return;
        event.position = Input::PointerPosition();
        event.delta = Input::PointerDelta();
        event.wheel = Input::Wheel();
        const bool moved = event.delta != Vec2(0);
        // With an idle pointer the hit test is skipped, so something that slides under a still
        // pointer is not hovered until the next pointer input.
        if (Input::PointerPressed() || Input::PointerReleased() || moved || event.wheel != 0) {
            const Hit hit = HitTest(PlacedRects(), event.position);
            Hover(hit.pressed);
            // Press comes before release so that a tap within a single frame still finds its
            // target and clicks.
            if (Input::PointerPressed()) Press(hit);
            if (moved) Move();
            if (Input::PointerReleased()) Release(hit);
            if (event.wheel != 0 && hit.usable) Turn(hit.front);
        }
        SendKeys();
    }

    void Select(Object* object) {
        if (object == selected.Get()) return;
        // The new selection is stored before the old object hears of it, so `Pointer::Selected`
        // already gives the new one inside `OnDeselect`.
        Tell(std::exchange(selected, object), &SelectionHandler::OnDeselect);
        Tell(selected, &SelectionHandler::OnSelect);
    }

    Ref<Object> selected;
    bool heldOnCanvas = false;
    bool enabled = true;

private:
    void Hover(Object* object) {
        if (object == hovered.Get()) return;
        Tell(std::exchange(hovered, object), &PressHandler::OnPointerExit, event);
        Tell(hovered, &PressHandler::OnPointerEnter, event);
    }

    void Press(const Hit& hit) {
        event.pressPosition = event.position;
        heldOnCanvas = hit.front;
        strayed = false;
        pressed = hit.pressed;
        // Drags start from the front object, which need not have a press handler, so `touched` is
        // kept apart from `pressed`.
        touched = hit.usable ? hit.front : nullptr;
        Select(hit.pressed);
        Tell(pressed, &PressHandler::OnPointerDown, event);
        Tell(NearestWith<DragHandler>(touched.Get()), &DragHandler::OnPotentialDrag, event);
    }

    void Move() {
        // Measured from where the press began, not from the last frame, so a slow drag adds up. On
        // a screen 1000 pixels wide the threshold is 20: a move of (15, 15) is 21.2 long and
        // counts, and the tie makes it vertical.
        const Vec2 way = glm::abs(event.position - event.pressPosition);
        if (touched && !strayed && glm::length(way) > DragThreshold * Screen::Size().x) {
            strayed = true;
            dragged = DragTarget(touched.Get(), way.x > way.y ? Horizontal : Vertical);
            // Emptying `pressed` is what keeps the click from following. If nothing takes the
            // drag, the press lives on and can still click when released on its target.
            if (dragged) Tell(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
            Tell(dragged, &DragHandler::OnBeginDrag, event);
        }
        Tell(dragged, &DragHandler::OnDrag, event);
    }

    void Release(const Hit& hit) {
        heldOnCanvas = false;
        touched = nullptr;
        const Ref<Object> target = std::exchange(pressed, nullptr);
        Tell(target, &PressHandler::OnPointerUp, event);
        // A still finger clicks what it pressed even if that has slid from under it, but not once it is
        // covered.
        const bool onTarget = hit.pressed == target.Get() || (!strayed && target && SlidAway(*target));
        // With no target left, as after a drag, this tells nobody.
        if (onTarget && !Input::PointerCancelled()) Tell(target, &PressHandler::OnPointerClick, event);
        Tell(std::exchange(dragged, nullptr), &DragHandler::OnEndDrag, event);
    }

    // True once the pointer lies outside the target's own bounds. If it is still inside them and
    // the hit test found something else, the target is covered.
    bool SlidAway(Object& target) const {
        const CanvasRect& rect = CanvasRect::Of(target);
        return !rect.Bounds().Contains(rect.FromScreen(event.position));
    }

    void Turn(Object* from) {
        for (Object* each = from; each; each = each->Parent()) {
            bool used = false;
            for (WheelHandler* handler : LiveHandlers<WheelHandler>(*each)) {
                // `|=` does not short-circuit, so every handler on this object hears the wheel
                // even after one has used it. Only the climb to the parent stops.
                Faults::Guard(each->name, [&] { used |= handler->OnWheel(event); });
            }
            if (used) return;
        }
    }

    void SendKeys() {
        // An object that has become inactive loses the selection here, before any key reaches it.
        if (!selected || !selected->ActiveInScene()) return Select(nullptr);
        Tell(selected, &SelectionHandler::OnUpdateSelected);
        const auto typed = [](Key key) { return Input::KeyTyped(key) ? 1 : 0; };
        // Opposite keys cancel out: Left and Right together give 0, and Up alone gives (0, 1).
        const Vec2 direction(typed(Key::Right) - typed(Key::Left), typed(Key::Up) - typed(Key::Down));
        if (direction != Vec2(0)) Tell(selected, &SelectionHandler::OnMove, direction);
        if (Input::KeyPressed(Key::Enter)) Tell(selected, &SelectionHandler::OnSubmit);
        if (Input::KeyPressed(Key::Escape)) Tell(selected, &SelectionHandler::OnCancel);
    }

    PointerEvent event;
    Ref<Object> hovered, touched, pressed, dragged;
    bool strayed = false;
};

}  // namespace

bool Pointer::IsOverCanvas(Vec2 pixel) { return HitTest(PlacedRects(), pixel).front; }
bool Pointer::HeldOnCanvas() { return PerLaunch<Dispatcher>().heldOnCanvas; }
Object* Pointer::Selected() { return PerLaunch<Dispatcher>().selected.Get(); }
void Pointer::Select(Object* object) { PerLaunch<Dispatcher>().Select(object); }
void Pointer::SetEnabled(bool on) { PerLaunch<Dispatcher>().enabled = on; }
void Pointer::Dispatch() { PerLaunch<Dispatcher>().Run(); }

}  // namespace fivelane
