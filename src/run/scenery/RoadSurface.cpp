#include "run/scenery/RoadSurface.h"

#include "run/road/RoadPieces.h"

namespace fivelane {

void AddRoad(MeshBuilder& mesh, const Spline& line, SplineSpan span, RoadMarking marking) {
    constexpr float Half = RoadHalfWidth + 0.16f, Depth = 0.16f;
    // road.frag reads the markings from the colour's channels, and the distance from the middle from u.
    const auto flag = [&](RoadMarking wanted) { return marking == wanted ? 1.0f : 0.0f; };
    const Color marks{flag(RoadMarking::Ramp), flag(RoadMarking::Chequers), flag(RoadMarking::Victory)};
    const std::array<MeshVertex, 4> profile{{
        {{-Half, -Depth, 0}, marks, {-Half - Depth, 0}},
        {{-Half, 0, 0}, marks, {-Half, 0}},
        {{Half, 0, 0}, marks, {Half, 0}},
        {{Half, -Depth, 0}, marks, {Half + Depth, 0}},
    }};
    ExtrudeAlong(mesh, line, profile, span);
}

}  // namespace fivelane
