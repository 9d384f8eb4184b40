#include "run/scenery/RoadSurface.h"

#include "engine/render/Renderer.h"
#include "run/road/RoadPieces.h"
#include "run/scenery/Paintbox.h"

namespace fivelane {

void AddRoad(Object& parent, const Spline& line, SplineSpan span, RoadMarking marking) {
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
    MeshBuilder mesh;
    ExtrudeAlong(mesh, line, profile, span);
    const Coat coat = marking == RoadMarking::None ? Coat::Road : Coat::MarkedRoad;
    AddMesh(parent, "Paving", mesh.Build(), Paintbox::Of(parent).Get(coat));
}

}  // namespace fivelane
