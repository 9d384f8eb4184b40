#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/canvas/Pointer.h"

namespace fivelane {

/// Slides its content along one axis under its own rectangle, by drag, inertia and wheel, in real time.
/// Its object is masked. Offsets are canvas units from the content's top or left end.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(Axis axis = Vertical) : axis(axis) {}

    const Axis axis;
    /// Late in any frame in which the offset or a length changed; gives `NormalizedPosition`.
    Event<float> onValueChanged;
    /// If set, turns the offset at which a fling or the wheel would end into the one at which it does.
    std::function<float(float)> snap;
    float wheelStep = 220;

    /// The child "Content", made when first asked for. It stretches across the axis; its length is its own.
    CanvasRect& Content();
    float ViewLength();
    float MaxOffset();

    /// Outside 0..`MaxOffset` while pulled past an end.
    float Offset();
    /// Jumps there, within the ends, and stops.
    void SetOffset(float offset);
    void GlideTo(float offset);
    /// Glides no further than it takes to bring a rectangle inside the content into view.
    void Reveal(const CanvasRect& rect);
    /// Vertical: 1 at the top and 0 at the bottom. Horizontal: 0 at the left.
    float NormalizedPosition();
    void SetNormalizedPosition(float position);
    void StopMovement();

    bool TakesDrag(Axis dragAxis) const override { return dragAxis == axis; }
    bool IsFlying() const override;
    void OnPotentialDrag(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    bool OnWheel(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    float Clamped(float offset) { return std::clamp(offset, 0.0f, MaxOffset()); }
    void Put(float offset);
    void Coast(float seconds);

    Ref<CanvasRect> content;
    std::optional<float> target;
    float velocity = 0, draggedThisFrame = 0;
    bool dragging = false;
    Vec3 reported{-1};  // offset, view length and greatest offset
};

}  // namespace fivelane
