#pragma once

// Small components to put into a scene while working on it.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/spline/Spline.h"

namespace fivelane {

/// Scrolls the texture of its object's mesh, while that is drawn.
class uvAnimation : public Component {
public:
    Vec2 uvAnimationRate{1, 0};  ///< texture widths a second
    Vec2 uvOffset{};

private:
    void OnLateFrame() override;
};

/// Hides its object as it starts, for `delayTime` seconds.
class Delay : public Component {
public:
    float delayTime = 1;

private:
    void OnStart() override;
};

/// Lays a line that winds along the z axis.
class DrawLine1 : public Component {
public:
    /// Five points. The times are seconds; each point turns by the whole of `EndAngle - StartAngle` degrees.
    struct Segment {
        float StartTime = 10, EndTime = 10;
        float StartAngle = 10, EndAngle = 45;
    };

    std::vector<Segment> Segments;
    float radius = 2;
    float Speed = 15;  ///< units a second
    /// The line, in world space.
    Spline computer;

    void Refresh();
};

/// Lists, in the text of its object, how many objects each scene holds. A figure that only grows is a leak.
class DetectLeaks : public Component {
private:
    void OnEnable() override { StartRoutine(Count()); }
    Routine Count() const;
};

}  // namespace fivelane
