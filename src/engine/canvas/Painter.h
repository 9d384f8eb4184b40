#pragma once

// Gathers a frame's canvas triangles into as few draws as their order allows. For the engine.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/canvas/Placed.h"
#include "engine/gpu/Program.h"
#include "engine/gpu/Texture.h"
#include "engine/gpu/VertexBuffer.h"

namespace fivelane {

struct Brush {
    enum class Ink { Flat, Picture, GrayPicture, Glyphs };
    Ink ink = Ink::Flat;
    const gpu::Texture* texture = nullptr;

    friend bool operator==(Brush, Brush) = default;
};

class Painter {
    struct Corner {
        Vec2 position, uv;
        std::array<std::uint8_t, 4> color;
        Vec3 field;
    };
    struct Batch;

public:
    using Index = std::uint32_t;

    /// What was painted since the last `Take`, kept to be drawn later in the frame.
    struct Sketch {
        std::vector<Corner> vertices;
        std::vector<Batch> batches;
    };

    Painter();

    /// Later points and boxes are in this rectangle's own space.
    void MoveTo(const Placed& placed);
    /// The length there of one pixel.
    float PixelSize() const { return pixelSize; }
    bool Sees(const Rect& box) const { return toScreen(box).Overlaps(clip); }

    /// Starts a figure that stays within `box`. Returns false when none of it would be seen.
    bool Begin(Brush brush, const Rect& box);
    /// For glyphs, `field` turns a texel into coverage: x scales it, y is added, and z = 1 squares the
    /// result.
    Index Vertex(Vec2 point, Color color, Vec2 uv = {}, Vec3 field = {});
    Index NextIndex() const { return static_cast<Index>(vertices.size()); }
    void Triangle(Index a, Index b, Index c);
    void Quad(Index a, Index b, Index c, Index d);

    /// Moves what was painted into `sketch`, and starts afresh. The sketch's memory is kept for what is
    /// painted next.
    void Take(Sketch& sketch);
    /// Draws a sketch into the bound target.
    void Draw(const Sketch& sketch);
    /// How many draws the last `Draw` made.
    int DrawCount() const { return drawCount; }

private:
    struct Batch {
        Brush brush;
        Rect clip;
        std::vector<Rect> figures;
        std::vector<Index> indices;
    };

    void Draw(const Batch& batch, std::size_t firstIndex);

    Affine toScreen;
    Rect clip;
    float alpha = 1, pixelSize = 1;

    std::vector<Corner> vertices;
    std::vector<Batch> batches;
    std::vector<Index> indices;
    std::size_t current = 0;
    int drawCount = 0;

    gpu::VertexBuffer buffer;
    gpu::Program flat, textured;
};

}  // namespace fivelane
