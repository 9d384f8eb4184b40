#pragma once

#include <span>

#include "engine/render/CameraView.h"
#include "engine/render/Material.h"

namespace fivelane {

/// Everything one camera is about to draw. What is added is culled, moved into world space and merged, so
/// that a frame takes a few dozen draw calls however many objects it shows. Needs no graphics context.
class RenderQueue {
public:
    /// What the shaders read: see `surface.vert`.
    struct Vertex {
        Vec3 position, normal;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
        std::array<std::uint8_t, 4> style;  ///< glow, gloss or shape, fog, and 1 unless it adds light
    };
    /// One draw call.
    struct Batch {
        MaterialPtr material;
        std::uint32_t firstIndex = 0, indexCount = 0;
    };

    explicit RenderQueue(const CameraView& view) : view(view) {}
    /// Empties the queue for another picture, keeping its memory.
    void Restart(const CameraView& newView);
    const CameraView& View() const { return view; }

    void Add(const Mesh& mesh, const MaterialPtr& material, const Mat4& localToWorld,
             Color tint = colors::White);
    /// Quads that are already in world space, four corners each. They are sorted as one thing at `center`.
    void AddQuads(std::span<const MeshVertex> corners, const MaterialPtr& material, Vec3 center);

    /// Puts everything in drawing order. Call it once, after the last `Add`.
    void Sort();
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return sortedIndices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    struct Entry {
        Batch triangles;
        float depth = 0;
    };

    void Close(const MaterialPtr& material, std::size_t firstIndex, Vec3 center);

    CameraView view;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices, sortedIndices;
    std::vector<Entry> entries;
    std::vector<Batch> batches;
};

}  // namespace fivelane
