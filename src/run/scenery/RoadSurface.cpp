/*
 * Sweeps a four-point cross-section along a line to make the road, and lays flat bars of light
 * across its ends. Both functions look up the `Paintbox` on an ancestor of `parent`, so it has to
 * be there first.
 */
#include "run/scenery/RoadSurface.h"

#include "engine/render/Renderer.h"
#include "run/road/RoadPieces.h"
#include "run/scenery/Paintbox.h"

namespace fivelane {
namespace {

constexpr float Half = RoadHalfWidth + 0.16f, Depth = 0.16f;  // with the kerbs

}  // namespace

void AddRoad(Object& parent, const Spline& line, SplineSpan span, RoadMarking marking) {
    // road.frag reads the markings from the colour's channels, and the distance from the middle from u.
    const auto flag = [&](RoadMarking wanted) { return marking == wanted ? 1.0f : 0.0f; };
    const Color marks{flag(RoadMarking::Ramp), flag(RoadMarking::Chequers), flag(RoadMarking::Victory)};
    // From the left side's foot over the top to the right's; u goes on growing down the sides, to
    // Half + Depth.
    const std::array<MeshVertex, 4> profile{{
        {{-Half, -Depth, 0}, marks, {-Half - Depth, 0}},
        {{-Half, 0, 0}, marks, {-Half, 0}},
        {{Half, 0, 0}, marks, {Half, 0}},
        {{Half, -Depth, 0}, marks, {Half + Depth, 0}},
    }};
    MeshBuilder mesh;
    ExtrudeAlong(mesh, line, profile, span);
    const Coat coat = marking == RoadMarking::None ? Coat::Road : Coat::MarkedRoad;
    AddMesh(parent, "Paving", mesh.Build(), Paintbox::Of(parent).Get(coat));
}

void AddRoadEnd(Object& parent, const Pose& end) {
    MeshBuilder mesh;
    // Turned by 90 degrees, so that 0.22 runs along the road and 2 * Half across it. The lift of
    // 0.004 keeps the bar from flickering against the paving.
    mesh.At(end.Point({0, 0.004f, 0}), end.rotation * Euler({0, 90, 0})).Floor({0.22f, 2 * Half});
    AddMesh(parent, "End", mesh.Build(), Paintbox::Of(parent).Get(Coat::EdgeNeon));
}

}  // namespace fivelane
