#pragma once

// How the pointer and the keys reach the canvas. A component joins in by also deriving from a handler.
// An event goes to the frontmost rectangle under the pointer that has a handler or `blocksPointer`, and from
// there up to the nearest object with live handlers of that kind, all of which hear it.

#include "engine/canvas/CanvasRect.h"

namespace fivelane {

/// In screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{};
    /// Since the last frame.
    Vec2 delta{};
    Vec2 pressPosition{};
    /// Notches; positive is away from the player.
    float wheel = 0;
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when the press turns into a drag, in which case no click follows.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// A drag that sets off along `axis` passes over handlers that refuse it, if one further up takes it.
    virtual bool TakesDrag(Axis) const { return true; }
    /// While true, a press on anything inside only catches the moving thing.
    virtual bool IsFlying() const { return false; }
    /// The pointer went down, and may yet drag.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Unlike the others, the wheel is heard by every handler from the pointer up to the first that uses it.
class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    /// Returns whether it was used.
    virtual bool OnWheel(const PointerEvent& event) = 0;
};

/// The object pressed last is selected, and hears the keys.
class SelectionHandler {
public:
    virtual ~SelectionHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Every frame while selected.
    virtual void OnUpdateSelected() {}
    virtual void OnMove(Vec2 /*direction*/) {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
};

namespace Pointer {

/// Whether the canvas would take a press at this pixel.
bool IsOverCanvas(Vec2 pixel);
/// Whether the press now held began on something of the canvas.
bool HeldOnCanvas();

/// Null when nothing is.
Object* Selected();
void Select(Object* object);

/// While it is off, the canvas hears neither the pointer nor the keys.
void SetEnabled(bool on);

/// Delivers this frame's input. For the frame loop.
void Dispatch();

}  // namespace Pointer
}  // namespace fivelane
