/*
 * Gathers figures into batches and draws each batch with one call. MoveTo sets the transform, clip
 * and alpha for what follows, Begin chooses the batch, and Vertex, Triangle and Quad fill it. All
 * batches index one shared vertex list. Take hands the result over to a sketch and leaves the
 * painter empty, and Draw uploads a sketch and draws its batches in order.
 */
#include "engine/canvas/Painter.h"

#include <cmath>

#include "engine/Screen.h"
#include "engine/gpu/State.h"
#include "engine/text/GlyphAtlas.h"

namespace fivelane {

Painter::Painter()
    : buffer(sizeof(Corner), {{2, offsetof(Corner, position)},
                              {2, offsetof(Corner, uv)},
                              {4, offsetof(Corner, color), gpu::Attribute::UnitByte},
                              {3, offsetof(Corner, field)}}),
      flat("canvas"),
      textured("canvas", {"TEXTURED"}) {}

void Painter::MoveTo(const Placed& placed) {
    toScreen = placed.zoom * placed.toScreen;
    // Whole pixels, so that the scissor rectangle made from it in Draw loses nothing.
    clip = {glm::round(placed.clip.min), glm::round(placed.clip.max)};
    alpha = placed.alpha;
    // The lower bound avoids dividing by zero when something is scaled down to nothing.
    pixelSize = 1 / std::max(toScreen.Scale(), 1e-3f);
}

bool Painter::Begin(Brush brush, const Rect& box) {
    if (!Sees(box)) return false;
    // A figure may join an earlier batch as long as it jumps over nothing that it overlaps.
    const Rect figure = toScreen(box).Grown(1).Within(clip);
    const auto overlaps = [&](const Rect& other) { return figure.Overlaps(other); };
    current = batches.size();
    // Walks back from the newest batch and ends on the earliest match within reach. The match is
    // tested before the overlap, since a figure may join a batch that it overlaps: it is drawn
    // after that batch's earlier figures.
    for (std::size_t i = batches.size(); i-- > 0;) {
        if (batches[i].brush == brush && batches[i].clip == clip) current = i;
        if (std::ranges::any_of(batches[i].figures, overlaps)) break;
    }
    if (current == batches.size()) batches.push_back({brush, clip, {}, {}});
    batches[current].figures.push_back(figure);
    return true;
}

Painter::Index Painter::Vertex(Vec2 point, Color color, Vec2 uv, Vec3 field) {
    // Colours are stored multiplied by their opacity: red 1 with alpha 0.5 under a painter alpha
    // of 0.5 is stored as 0.25, and so is the alpha.
    const float opacity = Clamp01(color.a) * alpha;
    const auto byte = [&](float channel) { return UnitByte(Clamp01(channel) * opacity); };
    vertices.push_back({toScreen(point), uv, {byte(color.r), byte(color.g), byte(color.b), byte(1)}, field});
    return NextIndex() - 1;
}

void Painter::Triangle(Index a, Index b, Index c) {
    // Goes to the batch that the last successful Begin chose.
    auto& indices = batches[current].indices;
    indices.insert(indices.end(), {a, b, c});
}

void Painter::Quad(Index a, Index b, Index c, Index d) {
    auto& indices = batches[current].indices;
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void Painter::Take(Sketch& sketch) {
    sketch.batches = std::exchange(batches, {});
    // The swap gives the painter the sketch's old storage to fill again.
    std::swap(sketch.vertices, vertices);
    vertices.clear();
}

void Painter::Draw(const Sketch& sketch) {
    // Set before the early return, so that an empty sketch counts as 0.
    drawCount = static_cast<int>(sketch.batches.size());
    if (sketch.batches.empty()) return;
    indices.clear();
    for (const Batch& batch : sketch.batches)
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    buffer.Upload(sketch.vertices, indices);

    gpu::Apply({});
    // The indices were joined in batch order, so each batch begins where the one before it ended.
    std::size_t firstIndex = 0;
    for (const Batch& batch : sketch.batches) {
        Draw(batch, firstIndex);
        firstIndex += batch.indices.size();
    }
    gpu::SetScissor({});
}

void Painter::Draw(const Batch& batch, std::size_t firstIndex) {
    const glm::ivec2 corner(batch.clip.min), size(batch.clip.Size());
    gpu::SetScissor(gpu::PixelRect{corner.x, corner.y, size.x, size.y});
    const bool plain = batch.brush.ink == Brush::Ink::Flat;
    gpu::Program& program = plain ? flat : textured;
    program.Use();
    program.Set("screenSize", Screen::Size());
    if (!plain) program.Set("ink", static_cast<int>(batch.brush.ink));
    if (batch.brush.texture) batch.brush.texture->Bind();
    if (batch.brush.ink == Brush::Ink::Glyphs) GlyphAtlas::Instance().Bind(0);
    buffer.Draw(firstIndex, batch.indices.size());
}

}  // namespace fivelane
