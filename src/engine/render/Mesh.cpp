/*
 * Splits a mesh's triangles into runs and gives each run, and the whole, a bounding sphere. The
 * constructor does all of it once, as a mesh never changes afterwards.
 */
#include "engine/render/Mesh.h"

#include <span>

namespace fivelane {
namespace {

// A multiple of three, so no triangle is split between chunks: 100 triangles make runs of 144, 144
// and 12 indices.
constexpr std::size_t IndicesPerChunk = std::size_t{3} * 48;

BoundingSphere BoundsOf(std::span<const MeshVertex> vertices) {
    if (vertices.empty()) return {};
    Vec3 low = vertices.front().position, high = low;
    for (const MeshVertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    const Vec3 center = (low + high) / 2.0f;
    float farthest = 0;
    for (const MeshVertex& vertex : vertices) {
        const Vec3 reach = vertex.position - center;
        farthest = std::max(farthest, glm::dot(reach, reach));
    }
    return {center, std::sqrt(farthest)};
}

}  // namespace

// `bounds` reads the member `vertices`, which must stay declared before it: the parameter has been
// moved from by then.
Mesh::Mesh(std::vector<MeshVertex> meshVertices, std::vector<std::uint32_t> meshIndices)
    : vertices(std::move(meshVertices)), indices(std::move(meshIndices)), bounds(BoundsOf(vertices)) {
    for (std::size_t first = 0; first < indices.size(); first += IndicesPerChunk) {
        const auto run = std::span(indices).subspan(first, std::min(IndicesPerChunk, indices.size() - first));
        // The range takes in any vertices between the two extremes that the run skips, so the
        // sphere may be larger than needed but still holds the run.
        const auto [lowest, highest] = std::ranges::minmax(run);
        const std::uint32_t used = highest - lowest + 1;
        chunks.push_back({static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(run.size()), lowest,
                          used, BoundsOf(std::span(vertices).subspan(lowest, used))});
    }
    held = {"meshes", static_cast<std::int64_t>(vertices.capacity() * sizeof(MeshVertex) +
                                                indices.capacity() * sizeof(std::uint32_t) +
                                                chunks.capacity() * sizeof(Chunk))};
}

}  // namespace fivelane
