/*
 * Slides one child rectangle along an axis. Dragging moves the content at once and adds up the
 * distance. While the drag lasts, the late frame turns that distance into a velocity, and
 * afterwards Coast spends it. Free content is moved by the velocity, which fades, and by a pull
 * towards the target or the nearer end. Starting a glide clears the velocity, starting a drag
 * clears the target, and SetOffset clears both.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/Time.h"
#include "engine/canvas/Canvas.h"

namespace fivelane {
namespace {

// Rates are per second, speeds in canvas units per second.
constexpr float Friction = 2.6f;
constexpr float OverrunFriction = 28;
constexpr float GlideRate = 14;
constexpr float VelocityTracking = 24;
constexpr float RestSpeed = 12, FlyingSpeed = 500, TopSpeed = 14000;
/// A snapping view carries on for this long at the speed it was let go.
constexpr float SnapSeconds = 0.15f;
/// How far past an end the content can be pulled.
constexpr float LongestPull = 320;

// Closes the same share of the gap in the same time, however the time is cut into frames: at rate
// 14, 0.05 seconds leave exp(-0.7), about half of it.
float Approach(float from, float to, float rate, float seconds) {
    return Mix(to, from, std::exp(-rate * seconds));
}

}  // namespace

CanvasRect& ScrollView::Content() {
    if (!content) {
        content = CanvasRect::AddChild(GetObject(), "Content");
        content->SetAnchors(axis == Vertical ? anchor::TopLeft : anchor::BottomLeft,
                            axis == Vertical ? anchor::TopRight : anchor::TopLeft);
        content->SetPivot(anchor::TopLeft).SetSpills(true);
    }
    return *content;
}

float ScrollView::ViewLength() { return CanvasRect::Of(GetObject()).Size()[axis]; }
float ScrollView::MaxOffset() { return std::max(Content().Size()[axis] - ViewLength(), 0.0f); }
float ScrollView::Offset() { return axis == Vertical ? Content().Position().y : -Content().Position().x; }
void ScrollView::Put(float offset) {
    Content().SetPosition(axis == Vertical ? Vec2(0, offset) : Vec2(-offset, 0));
}

void ScrollView::SetOffset(float offset) {
    StopMovement();
    Put(Clamped(offset));
}

// The target may lie past an end, since Coast clamps it anew in each frame.
void ScrollView::GlideTo(float offset) {
    velocity = 0;
    target = offset;
}

// The near edge overrules the far one. With a view of 500 at offset 0, a rectangle from 700 to 800
// gives 300; one from 100 to 900 cannot fit and gives 100, its beginning.
void ScrollView::Reveal(const CanvasRect& rect) {
    const Rect bounds = rect.Bounds();
    const auto offsetOf = [&](Vec2 corner) {
        return std::abs(Content().FromScreen(rect.ToScreen(bounds.PointAt(corner)))[axis]);
    };
    GlideTo(std::min(std::max(Offset(), offsetOf(anchor::BottomRight) - ViewLength()),
                     offsetOf(anchor::TopLeft)));
}

float ScrollView::NormalizedPosition() {
    const float share = MaxOffset() > 0 ? Offset() / MaxOffset() : 0;
    return axis == Vertical ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
    SetOffset((axis == Vertical ? 1 - position : position) * MaxOffset());
}

void ScrollView::StopMovement() {
    velocity = draggedThisFrame = 0;
    target.reset();
}

bool ScrollView::IsFlying() const { return !dragging && std::abs(velocity) > FlyingSpeed; }

void ScrollView::OnPotentialDrag(const PointerEvent&) { velocity = 0; }

void ScrollView::OnBeginDrag(const PointerEvent&) {
    StopMovement();
    dragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    float step =
        (axis == Vertical ? event.delta.y : -event.delta.x) / Canvas::Of(GetObject()).PixelsPerUnit();
    draggedThisFrame += step;
    const float inside = Clamped(Offset() + step);
    const float overrun = Offset() - inside;
    // Holds only for a step that leads outwards past an end; a step back counts in full.
    if (const float beyond = Offset() + step - inside; beyond * step > 0) {
        // Past an end the content follows less and less.
        const float already = overrun * step > 0 ? std::abs(overrun) : 0;
        // Distance stands in for time here, so the first units count about half and later ones
        // less. From the end itself, a step of 100 moves the content 320 * (1 - exp(-0.156)),
        // about 46.
        const float pulled = Approach(already, LongestPull, 0.5f / LongestPull, std::abs(beyond) - already);
        step = std::copysign(pulled, step) - overrun;
    }
    Put(Offset() + step);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // The velocity is read before GlideTo zeroes it: at 2000 units per second, snap is asked about
    // a point 300 further on.
    if (std::exchange(dragging, false) && snap) GlideTo(snap(Offset() + velocity * SnapSeconds));
}

bool ScrollView::OnWheel(const PointerEvent& event) {
    // Counts from the end of a running glide, so that quick notches add up: two of -1 from offset
    // 0 aim at 440.
    const float from = Clamped(target.value_or(Offset()));
    const float to = Clamped(from - event.wheel * wheelStep);
    if (to == from || dragging) return false;
    GlideTo(snap ? snap(to) : to);
    return true;
}

void ScrollView::OnCreate() {
    GetObject().GetOrAdd<Mask>();
    Content();
}

void ScrollView::OnDisable() {
    dragging = false;
    // A glide that is cut short jumps to its end, and content pulled past an end goes back to it.
    SetOffset(target.value_or(Offset()));
}

void ScrollView::OnLateFrame() {
    const float seconds = std::clamp(Time::RealDelta(), 1e-4f, Time::LongestFrame);
    if (dragging) {
        // A pointer held still adds no distance, so the velocity dies away and letting go after a
        // pause throws nothing.
        const float speed = std::clamp(std::exchange(draggedThisFrame, 0) / seconds, -TopSpeed, TopSpeed);
        velocity = Approach(velocity, speed, VelocityTracking, seconds);
    } else {
        Coast(seconds);
    }
    const Vec3 now(Offset(), ViewLength(), MaxOffset());
    // The greatest offset is at least 0, so the -1 that the field starts with makes the first late
    // frame raise the event.
    if (std::exchange(reported, now) != now) onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const float offset = Offset();
    const float rest = Clamped(target.value_or(offset));
    if (offset == rest && velocity == 0) return target.reset();

    const float slowed = Approach(velocity, 0, offset == rest ? Friction : OverrunFriction, seconds);
    velocity = std::abs(slowed) < RestSpeed ? 0 : slowed;
    const float pulled = Approach(offset, rest, GlideRate, seconds);
    // The last half unit is jumped, because the approach alone only creeps closer and the test for
    // rest above needs equality.
    const float next = (std::abs(pulled - rest) < 0.5f ? rest : pulled) + velocity * seconds;
    Put(target ? next : std::clamp(next, -LongestPull, MaxOffset() + LongestPull));
}

}  // namespace fivelane
