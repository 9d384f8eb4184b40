#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/spline/Spline.h"

namespace fivelane {

/// Drives its object along a spline in world space, facing the way it goes, and waits at the end.
class SplineFollower : public Component {
public:
    float followSpeed = 0;  ///< units a second
    /// While false it stands where it is.
    bool follow = true;
    /// Moves the object sideways and up from the line.
    Vec2 offset{};
    /// Raised once on reaching a spline's end.
    Event<> onEndReached;

    /// Null when it has none.
    const Spline* GetSpline() const { return spline.get(); }
    /// Keeps the distance from the start, and takes its place on the new spline at once.
    void SetSpline(std::shared_ptr<const Spline> line);

    /// From the spline's start. It goes on growing while the follower waits at the end.
    double Distance() const { return distance; }
    void GL_OnSetDistance(double fromStart);
    /// Goes back to the start, plus whatever it ran past the end. Call it before giving the next spline.
    void ResetOnlyPercent();

private:
    void OnFrame() override;
    void TakePlace();

    std::shared_ptr<const Spline> spline;
    double distance = 0;
};

}  // namespace fivelane
