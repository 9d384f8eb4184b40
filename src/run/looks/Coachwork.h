#pragma once

// The tools that a car's shape is drawn with. A car faces +z and stands on y = 0. Whatever is given with
// x above 0 is made on both sides.

#include <vector>

#include "engine/render/MeshBuilder.h"

namespace fivelane {

struct Axle {
    float z, radius, width;
    float outerX;  ///< where the tyre's outer face is
};

struct CarShape {
    MeshPtr paint;  ///< takes the car's colour
    MeshPtr neon;   ///< takes the colour of its trails
    MeshPtr trim;   ///< glass, lamps and all else that keeps its own
    std::vector<Axle> axles;
    Vec3 exhaust{};  ///< the right-hand one
    float height = 0;
};

class Coachwork {
public:
    enum class Finish { Paint, DarkPaint, Neon, Glass, Carbon, Chrome, White, Headlamp, TailLamp };

    /// A cut through the body: half its width, then the heights of its floor, its shoulder and its middle.
    struct HullCut {
        float z, halfWidth, floor, shoulder, deck;
    };
    /// A cut through the cabin: half its width and its height, at the sill and at the roof.
    struct CabinCut {
        float z, sillHalfWidth, sill, roofHalfWidth, roof;
    };
    /// A cut through a rounded shape.
    struct PodCut {
        float z, halfWidth, bottom, top;
    };

    /// Cuts run from tail to nose.
    Coachwork& Hull(const std::vector<HullCut>& cuts);
    /// Glass, but for a painted roof wherever it is level and painted rear pillars.
    Coachwork& Cabin(const std::vector<CabinCut>& cuts);
    Coachwork& Pod(Finish finish, float x, const std::vector<PodCut>& cuts);

    /// `pitch` tips its front down, in degrees.
    Coachwork& Block(Finish finish, Vec3 centre, Vec3 size, float pitch = 0);
    /// A round lamp or pipe that faces along z.
    Coachwork& Round(Finish finish, Vec3 centre, float radius);
    Coachwork& Bar(Finish finish, const std::vector<Vec3>& path, float radius);
    /// An upright plate, given as (z, y) points.
    Coachwork& Fin(Finish finish, float x, const std::vector<Vec2>& outline, float thickness = 0.05f);
    /// A wing with end plates, on two struts that reach down to the height `foot`.
    Coachwork& Wing(Finish finish, Vec3 centre, float span, float chord, float foot);

    Coachwork& Wheels(Axle axle);
    /// The same, each under a painted arch.
    Coachwork& ArchedWheels(Axle axle);
    /// A pair of pipes, which is where flames come from.
    Coachwork& Exhausts(Vec3 right, float radius = 0.09f);

    CarShape Done();

private:
    /// Calls `draw` once, or for `x` above 0 on each side, with the builder for `finish` made ready.
    template <class Draw>
    Coachwork& Sides(Finish finish, float x, Draw draw);
    MeshBuilder& Use(Finish finish);

    MeshBuilder paint, neon, trim;
    CarShape shape;
};

/// A wheel of radius 1 and width 1 about the x axis, with its rim on the +x side.
void DrawWheel(MeshBuilder& mesh);

}  // namespace fivelane
