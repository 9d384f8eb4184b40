#pragma once

#include <optional>

#include "run/looks/EffectLook.h"

namespace fivelane {

/// A pooled spark that turns towards a point and flies to it, speeding up and shrinking over the last two
/// thirds of the way. It moves in its parent's space, so under a camera it keeps its place on the screen.
class TrackMover : public Component {
public:
    explicit TrackMover(EffectLook& look) : look(look) {}

    /// Units a second.
    float moveVelocity = 4, minVelocity = 2, maxVelocity = 12;
    float acceleration = 20;
    float rotateVelocity = 480;  ///< degrees a second
    float maxSize = 0.2f;
    /// Called once on arrival.
    std::function<void()> destroyEvent;

    /// Sets off along its own +z. With no target it finishes at once.
    void StartMove(std::optional<Vec3> target);
    /// To just above an object that has the same parent.
    void StartMove(const Object& target);
    /// Goes back to the pool.
    void Finish();

private:
    void OnEnable() override { isStart = false; }
    void OnFrame() override;
    Vec3 Heading() const;
    Vec3 WayLeft() const { return endPos - GetTransform().LocalPosition(); }

    Ref<EffectLook> look;
    bool isStart = false;
    Vec3 endPos{};
    float currentVelocity = 0;
    float lastDistance = 0;
    float changePointSizeDis = 0;  // the distance left at which it speeds up and shrinks
    float startAngle = 0;
};

}  // namespace fivelane
