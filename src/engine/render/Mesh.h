#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/MemoryUse.h"

namespace fivelane {

struct MeshVertex {
    Vec3 position{};
    Color color;  ///< multiplied by the material's
    Vec2 uv{};
    float glow = 0;  ///< 0 is lit by the scene, 1 shines by itself
    Vec3 normal = axis::Up;
};

struct BoundingSphere {
    Vec3 center{};
    float radius = 0;
};

/// Triangles that never change. A face is seen from the side on which its corners run clockwise.
/// Make one with `MeshBuilder` and share it; it holds nothing of the graphics device.
class Mesh {
public:
    /// A run of neighbouring triangles that is culled as one, so a mesh may be as long as a whole road.
    struct Chunk {
        std::uint32_t firstIndex = 0, indexCount = 0;
        std::uint32_t firstVertex = 0, vertexCount = 0;
        BoundingSphere bounds;
    };

    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<MeshVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Chunk>& Chunks() const { return chunks; }
    const BoundingSphere& Bounds() const { return bounds; }

private:
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Chunk> chunks;
    BoundingSphere bounds;
    MemoryUse::Held held;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace fivelane
