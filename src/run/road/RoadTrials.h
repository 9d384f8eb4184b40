#pragma once

// Components for trying out road pieces and cameras in a scene of one's own. No run uses them.

#include <deque>

#include "engine/scene/Object.h"
#include "engine/spline/SplineFollower.h"
#include "run/road/RoadLayout.h"

namespace fivelane {

/// Feeds a follower one piece after another, in place of a road laid whole.
class RoadStream : public Component {
public:
    explicit RoadStream(SplineFollower& follower) : follower(follower) {}

    std::vector<RoadPiece> allSplines;  ///< every piece queued, as placed
    double overallLength = 0;
    bool haveJump = false;
    float jumpTime = 53.52f;  ///< seconds of song

    /// Queues `piece` behind the last one. A piece named "testSpline" leaves a gap and a drop behind it.
    const RoadPiece& GetEntity(RoadPiece piece);
    /// Null, with an error line, when there are none.
    static const RoadPiece* GetRandomSpline(const std::vector<RoadPiece>& pieces);
    /// Seconds that the follower needs for `line`.
    float getSplineTime(const Spline& line) const { return line.Length() / follower->followSpeed; }
    /// Whether `piece`, driven next, would pass the jump. One that would not is counted as driven.
    bool NeedJumpSpline(const RoadPiece& piece);

    /// Joins all pieces into one line, stands the follower `testDistance` along it, and gives how far
    /// through the line's points that is.
    double SetDistance(float testDistance);

private:
    void OnCreate() override { follower->onEndReached.Subscribe(*this, &RoadStream::AutoGetNextSpline); }
    void AutoGetNextSpline();

    Ref<SplineFollower> follower;
    std::deque<Spline> Splines;  // still to be driven
    float splineTime = 0;
};

/// A camera on a follower of its own, which keeps the player's speed and drifts after `target` sideways.
/// The key U raises it.
class CameraFlow : public Component {
public:
    explicit CameraFlow(SplineFollower& target) : target(target) {}

    float t = 1;  ///< how fast it drifts, a second

private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<SplineFollower> target;
};

/// Keeps its child "Waveform_Bass" at its own position.
class CameraFollow : public Component {
private:
    void OnFrame() override;
};

/// The key E makes `cube` jump to its parent's origin.
class Jump : public Component {
public:
    Ref<Object> cube;
    float power = 1, duration = 1;

private:
    void OnFrame() override;
};

}  // namespace fivelane
