#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/gpu/Handle.h"

namespace fivelane::gpu {

/// One shader input within a vertex. `UnitByte` reads 0..255 as 0..1.
struct Attribute {
    enum Type { Float, UnitByte };
    int components = 4;
    std::size_t offset = 0;
    Type type = Float;
};

/// Indexed triangles on the device.
class VertexBuffer {
public:
    /// The attributes take shader locations 0, 1, 2... in the order given. `stride` is a vertex's size.
    VertexBuffer(std::size_t stride, std::vector<Attribute> attributes);

    /// Replaces the contents. Call it only while drawing, since it needs the context.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
        Upload(std::as_bytes(std::span(vertices)), indices);
    }
    bool Uploaded() const { return static_cast<bool>(array); }

    /// Draws with the program in use: everything, or `indexCount` indices from `firstIndex`.
    void Draw() const { Draw(0, indexTotal); }
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    void Create();
    /// Writes `bytes` at the start of the buffer bound to `target`, whose storage holds `room` bytes.
    void Fill(unsigned target, std::span<const std::byte> bytes, std::size_t& room, bool streamed);

    std::size_t stride;
    std::vector<Attribute> attributes;
    std::size_t indexTotal = 0;
    std::size_t vertexRoom = 0, indexRoom = 0;
    Handle array, vertexStore, indexStore;
};

/// Draws one triangle over the whole viewport, for a program whose vertex shader is `fullscreen.vert`.
void DrawFullScreen();

}  // namespace fivelane::gpu
