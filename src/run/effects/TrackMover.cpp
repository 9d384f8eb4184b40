/*
 * Flies a spark by turning its heading towards endPos and stepping along it each frame. StartMove
 * measures the distance and the first angle, OnFrame sets size and speed against them, and Finish
 * recycles the object and calls destroyEvent. That event must be set before StartMove, which
 * finishes at once when it has no target.
 */
#include "run/effects/TrackMover.h"

#include "engine/Time.h"
#include "run/road/GameobjectPool.h"

namespace fivelane {
namespace {

constexpr float SmallestSize = 0.01f;
/// With less turning than this left to do, in seconds, it faces its target.
constexpr float FacingTime = 0.01f;

float DegreesBetween(Vec3 a, Vec3 b) { return glm::degrees(glm::angle(FromToRotation(a, b))); }

}  // namespace

Vec3 TrackMover::Heading() const { return GetTransform().LocalRotation() * axis::Forward; }

void TrackMover::StartMove(const Object& target) {
    StartMove(target.transform.LocalPosition() + Vec3{0, 2, 0});
}

void TrackMover::StartMove(std::optional<Vec3> target) {
    if (!target) return Finish();
    endPos = *target;
    isStart = true;
    currentVelocity = moveVelocity;
    lastDistance = glm::length(WayLeft());
    changePointSizeDis = lastDistance / 3 * 2;
    startAngle = DegreesBetween(Heading(), WayLeft());
}

void TrackMover::OnFrame() {
    if (!isStart) return;
    const float delta = Time::Delta();
    const Vec3 direction = Heading();
    const float angle = DegreesBetween(direction, WayLeft());
    const float rotateTime = angle / rotateVelocity;
    const bool turning = rotateTime > FacingTime;

    // A turn of 48 degrees at 480 a second needs 0.1 seconds, so a frame of 0.02 does a fifth of
    // it.
    const Quat turn = glm::slerp(NoRotation, FromToRotation(direction, WayLeft()),
                                 turning ? Clamp01(delta / rotateTime) : 1);
    Transform& place = GetTransform();
    place.SetLocalRotation(LookRotation(turn * direction));
    place.SetLocalPosition(place.LocalPosition() + direction * currentVelocity * delta);

    const float nearness = InverseLerp(changePointSizeDis, 0, lastDistance);
    // The spark grows to full size while it turns, and shrinks on the last stretch once it faces
    // the target.
    look->SetSize(turning ? Lerp(SmallestSize, maxSize, InverseLerp(startAngle, 0, angle))
                          : Lerp(maxSize, SmallestSize, nearness));

    const float distance = glm::length(WayLeft());
    if (nearness > 0) currentVelocity = std::min(currentVelocity + acceleration * delta, maxVelocity);
    // A growing distance means that it is flying past; slowing down tightens its curve so that it
    // can come round.
    if (distance > lastDistance)
        currentVelocity = std::max(currentVelocity - acceleration * delta, minVelocity);
    lastDistance = distance;
    if (distance < currentVelocity * delta) Finish();
}

void TrackMover::Finish() {
    isStart = false;
    GameobjectPool::Instance()->RecycleObject(GetObject());
    // The event is emptied before the call, so it fires once and may itself set a new one.
    if (const auto arrived = std::exchange(destroyEvent, {})) arrived();
}

}  // namespace fivelane
