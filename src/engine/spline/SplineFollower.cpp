/*
 * Moves an object along a spline by a distance that grows each frame, then places it there,
 * shifted by an offset in the axes of the curve's pose.
 */
#include "engine/spline/SplineFollower.h"

#include "engine/Time.h"
#include "engine/scene/Object.h"

namespace fivelane {

void SplineFollower::SetSpline(std::shared_ptr<const Spline> line) {
    spline = std::move(line);
    TakePlace();
}

void SplineFollower::GL_OnSetDistance(double fromStart) {
    distance = fromStart;
    TakePlace();
}

void SplineFollower::ResetOnlyPercent() {
    // A distance of 12 on a spline of length 10 leaves 2 to carry over.
    if (spline) distance = std::max(0.0, distance - spline->Length());
}

void SplineFollower::OnFrame() {
    if (!follow || !spline) return;
    const bool wasShort = distance < spline->Length();
    GL_OnSetDistance(distance + static_cast<double>(followSpeed) * Time::Delta());
    // Both sides of the move are compared because the distance keeps growing past the end;
    // otherwise the event would be raised every frame.
    if (wasShort && distance >= spline->Length()) onEndReached.Raise();
}

void SplineFollower::TakePlace() {
    if (!spline) return;
    const Pose pose = spline->At(static_cast<float>(distance));
    GetTransform().SetPosition(pose.Point({offset, 0})).SetRotation(pose.rotation);
}

}  // namespace fivelane
