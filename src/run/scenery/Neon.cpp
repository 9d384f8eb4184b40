/*
 * Makes the ribbons and arcs behind the neon shapes. A full turn from ArcPoints ends where it
 * began, which AddNeon takes as a closed loop.
 */
#include "run/scenery/Neon.h"

namespace fivelane {

// The path needs at least two points.
void AddNeon(MeshBuilder& mesh, const std::vector<Vec3>& path, float width, Color color) {
    const bool loops = glm::distance(path.front(), path.back()) < 1e-3f;
    const std::size_t last = path.size() - 1;
    const auto across = [&](std::size_t segment) {
        return DirectionOr(glm::cross(path[segment + 1] - path[segment], axis::Forward), axis::Right);
    };
    std::vector<MeshVertex> ribbon;
    for (std::size_t i = 0; i <= last; ++i) {
        // At the ends of a loop the neighbour is the segment at the other end, so the joint is
        // mitred too.
        const Vec3 before = across(i > 0 ? i - 1 : loops ? last - 1 : 0);
        const Vec3 after = across(i < last ? i : loops ? 0 : last - 1);
        // Mitred, so that the ribbon keeps its width round a corner.
        const Vec3 half = (before + after) * (width / 2 / std::max(1 + glm::dot(before, after), 0.4f));
        ribbon.push_back({path[i] - half, color, {0, 0}});
        ribbon.push_back({path[i] + half, color, {1, 0}});
    }
    mesh.Grid(ribbon, 2);
}

std::vector<Vec3> ArcPoints(Vec3 center, float radius, int sides, float fromDegrees, float toDegrees) {
    std::vector<Vec3> points;
    for (int i = 0; i <= sides; ++i) {
        const float angle =
            glm::radians(Mix(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(sides)));
        points.push_back(center + radius * Vec3(std::cos(angle), std::sin(angle), 0));
    }
    return points;
}

}  // namespace fivelane
