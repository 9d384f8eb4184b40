/*
 * Collects triangles for one camera and arranges them into few draw calls. Add and AddQuads append
 * world-space vertices and indices, and Close records each addition as an entry with its material
 * and depth. Sort orders the entries, copies their indices in that order and joins neighbours with
 * equal batch keys. Vertices never move after they are added; only indices are rearranged. The
 * painter reads the sorted indices and batches, which are empty until Sort has run.
 */
#include "engine/render/RenderQueue.h"

#include <cmath>
#include <tuple>

namespace fivelane {
namespace {

/// The backdrop follows the solids, so that none of it is shaded where they hide it.
enum class Stage { Solids, Backdrop, Blended };

Stage StageOf(const Material& material) {
    // Tested first, so a blended backdrop still counts as backdrop.
    if (material.backdrop) return Stage::Backdrop;
    return material.blending == Material::Blending::Opaque ? Stage::Solids : Stage::Blended;
}

/// What two surfaces must have in common to be drawn in one call.
auto BatchKey(const Material& material) {
    // A shader of its own may read the material's parameters, which are set per draw call, so the
    // material's address goes into the key and keeps it apart. Other materials differ in numbers
    // that the vertices carry.
    const bool ownShader = !material.shader.empty();
    return std::tuple(ownShader ? &material : nullptr, material.shading != Material::Shading::Glossy,
                      material.blending == Material::Blending::Opaque, material.doubleSided,
                      material.depthTest, material.backdrop, material.texture.get());
}

/// Folds a material's numbers into vertices, which is what lets different materials share a draw call.
class Dresser {
public:
    // Unlit is expressed as full glow, so lit and unlit surfaces can share a batch. Additive is
    // expressed as a cover of 0, so it can share one with other blended materials. The finish byte
    // holds gloss or shape depending on the shading, which is safe to mix up in no batch because
    // glossiness is in the key.
    Dresser(const Material& material, Color tint)
        : material(material),
          tint(material.color * tint),
          glow(material.shading == Material::Shading::Unlit ? 1 : material.glow),
          finish(material.shading == Material::Shading::Glossy ? UnitByte(material.gloss)
                                                               : static_cast<std::uint8_t>(material.shape)),
          fog(UnitByte(material.fog)),
          cover(material.blending == Material::Blending::Additive ? 0 : 255) {}

    RenderQueue::Vertex operator()(const MeshVertex& vertex, Vec3 position, Vec3 normal) const {
        const Color color = vertex.color * tint;
        // A vertex can raise the material's glow but not lower it.
        return {position,
                normal,
                vertex.uv * material.uvScale + material.uvOffset,
                {UnitByte(color.r), UnitByte(color.g), UnitByte(color.b), UnitByte(color.a)},
                {UnitByte(std::max(glow, vertex.glow)), finish, fog, cover}};
    }

private:
    const Material& material;
    Color tint;
    float glow;
    std::uint8_t finish, fog, cover;
};

}  // namespace

// Sort only appends, so its output has to be cleared here along with its input.
void RenderQueue::Restart(const CameraView& newView) {
    view = newView;
    vertices.clear();
    indices.clear();
    sortedIndices.clear();
    entries.clear();
    batches.clear();
}

void RenderQueue::Add(const Mesh& mesh, const MaterialPtr& material, const Mat4& localToWorld, Color tint) {
    const glm::mat3 axes(localToWorld);
    const Vec3 origin(localToWorld[3]);
    // The longest axis scales the bounding radius, so that an uneven scale does not cull too
    // early: axes of length 1, 2 and 3 turn a radius of 0.5 into 1.5.
    const float stretch = std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    const auto seen = [&](const BoundingSphere& bounds) {
        return view.Sees({origin + axes * bounds.center, bounds.radius * stretch}, material->backdrop);
    };
    if (stretch == 0 || !seen(mesh.Bounds())) return;

    const bool mirrored = glm::determinant(axes) < 0;
    // Cross products of the axes keep normals perpendicular under uneven scale and need no
    // division, so a flattened axis does no harm. Scaling x by 2 turns the normal (1, 1, 0) into
    // (1, 2, 0), at right angles to the stretched surface direction (2, -1, 0). A mirrored matrix
    // would point them inwards, hence the sign. The results are not of unit length.
    const glm::mat3 normalAxes =
        glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
        (mirrored ? -1.0f : 1.0f);
    const Dresser dress(*material, tint);
    const std::size_t firstIndex = indices.size();
    for (const Mesh::Chunk& chunk : mesh.Chunks()) {
        if (!seen(chunk.bounds)) continue;
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (const MeshVertex& vertex :
             std::span(mesh.Vertices()).subspan(chunk.firstVertex, chunk.vertexCount)) {
            vertices.push_back(dress(vertex, origin + axes * vertex.position, normalAxes * vertex.normal));
        }
        for (const std::uint32_t index :
             std::span(mesh.Indices()).subspan(chunk.firstIndex, chunk.indexCount)) {
            // Culled chunks leave no vertices behind, so indices are rebased: index 103 of a chunk
            // starting at vertex 100, appended at 40, becomes 43. A chunk's indices must stay
            // within its own vertices.
            indices.push_back(index - chunk.firstVertex + base);
        }
    }
    // Mirroring reverses the winding, and face culling would then drop the wrong side. Swapping
    // two corners of each new triangle restores it.
    for (std::size_t i = firstIndex; mirrored && i < indices.size(); i += 3)
        std::swap(indices[i], indices[i + 1]);
    Close(material, firstIndex, origin + axes * mesh.Bounds().center);
}

void RenderQueue::AddQuads(std::span<const MeshVertex> corners, const MaterialPtr& material, Vec3 center) {
    const Dresser dress(*material, colors::White);
    const std::size_t firstIndex = indices.size();
    // Each quad becomes two triangles along the diagonal from its first to its third corner; with
    // base 8 they are 8, 9, 10 and 8, 10, 11. Fewer than four leftover corners are ignored.
    // Nothing is culled here.
    for (; corners.size() >= 4; corners = corners.subspan(4)) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (const MeshVertex& corner : corners.first(4)) {
            vertices.push_back(dress(corner, corner.position, corner.normal));
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    Close(material, firstIndex, center);
}

void RenderQueue::Close(const MaterialPtr& material, std::size_t firstIndex, Vec3 center) {
    // With every chunk culled or no full quad given, there is no entry to sort.
    if (indices.size() == firstIndex) return;
    entries.push_back({{material, static_cast<std::uint32_t>(firstIndex),
                        static_cast<std::uint32_t>(indices.size() - firstIndex)},
                       view.DepthOf(center)});
}

void RenderQueue::Sort() {
    // Stage comes first, then the material's order. Solids group by batch key and then by rising
    // depth, while blended surfaces go by falling depth, since their result depends on the order.
    // Ties, and backdrops of equal order, keep the order in which they were added.
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        const Material &first = *a.triangles.material, &second = *b.triangles.material;
        const Stage stage = StageOf(first);
        if (stage != StageOf(second)) return stage < StageOf(second);
        if (first.order != second.order) return first.order < second.order;
        if (stage == Stage::Solids)
            return std::pair(BatchKey(first), a.depth) < std::pair(BatchKey(second), b.depth);
        return stage == Stage::Blended && a.depth > b.depth;
    });

    for (const auto& [triangles, depth] : entries) {
        // Only neighbours are joined, because blended surfaces must keep their order: keys A, B, A
        // make three batches.
        if (batches.empty() || BatchKey(*batches.back().material) != BatchKey(*triangles.material)) {
            batches.push_back({triangles.material, static_cast<std::uint32_t>(sortedIndices.size())});
        }
        const auto run = std::span(indices).subspan(triangles.firstIndex, triangles.indexCount);
        sortedIndices.insert(sortedIndices.end(), run.begin(), run.end());
        batches.back().indexCount += triangles.indexCount;
    }
}

}  // namespace fivelane
