/*
 * Sweeps a profile along a spline, making one row of vertices at each step and joining the rows as
 * a grid.
 */
#include "engine/spline/SplineMesh.h"

namespace fivelane {

void ExtrudeAlong(MeshBuilder& mesh, const Spline& line, std::span<const MeshVertex> profile,
                  SplineSpan span) {
    if (span.to <= span.from || profile.size() < 2) return;
    // Rounding up keeps steps within the limit: a span of 5 with step 2 gives 3 segments of about
    // 1.67, and so 4 rows.
    const int segments = static_cast<int>(std::ceil((span.to - span.from) / span.step));
    std::vector<MeshVertex> sheet;
    sheet.reserve(profile.size() * (segments + 1));
    for (int row = 0; row <= segments; ++row) {
        const float distance =
            Mix(span.from, span.to, static_cast<float>(row) / static_cast<float>(segments));
        const Pose pose = line.At(distance);
        for (MeshVertex vertex : profile) {
            vertex.position = pose.Point(vertex.position);
            vertex.normal = pose.rotation * vertex.normal;
            vertex.uv.y = distance;
            sheet.push_back(vertex);
        }
    }
    mesh.Grid(sheet, static_cast<int>(profile.size()));
}

}  // namespace fivelane
