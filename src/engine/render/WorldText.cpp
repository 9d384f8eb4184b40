/*
 * Draws a string as a mesh of glyph quads in the scene. Submit reshapes the mesh only when the
 * text, its font, its wrapping or the atlas has changed; size, colour and facing are applied on
 * each call.
 */
#include "engine/render/WorldText.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/QueuePainter.h"
#include "engine/text/GlyphAtlas.h"

namespace fivelane {

WorldText::WorldText(std::string text, float size, Color color)
    : text(std::move(text)), size(size), color(color), material(materials::Translucent()) {
    // Having its own shader also keeps this material's outline parameters out of other batches.
    material->shader = WorldTextShader;
    material->doubleSided = false;
    material->order = 1;  // over the glass or glow that it labels
    SetOutline(colors::Clear, 0);
}

void WorldText::SetOutline(Color outlineColor, float ems) {
    material->parameters = {AsVector(outlineColor), Vec4(GlyphEdge(ems))};
}

void WorldText::Shape() {
    constexpr float LayoutSize = 64;
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    const TextLayout layout = LayOutText(
        text,
        {.font = font, .size = LayoutSize, .align = TextAlign::Center, .maxWidth = wrapEms * LayoutSize});
    MeshBuilder builder;
    // Centres the layout and scales it to a font size of 1: a layout 128 wide and 64 high starts
    // at (-1, 0.5).
    builder.At(Vec3(-layout.size.x, layout.size.y, 0) / (2 * LayoutSize), NoRotation, Vec3(1 / LayoutSize));
    for (const auto& [min, max, uvMin, uvMax] : atlas.Quads(layout, GlyphSpread)) {
        builder.Face({{.position = {min, 0}, .uv = uvMin},
                      {.position = {min.x, max.y, 0}, .uv = {uvMin.x, uvMax.y}},
                      {.position = {max, 0}, .uv = uvMax},
                      {.position = {max.x, min.y, 0}, .uv = {uvMax.x, uvMin.y}}});
    }
    shaped = {text, font, wrapEms, atlas.Generation(), builder.Build()};
}

void WorldText::Submit(RenderQueue& queue) {
    // Empty text leaves here, and any other differs from the initially empty shaped text, so the
    // mesh exists by the time it is queued.
    if (text.empty()) return;
    if (shaped.text != text || shaped.font != font || shaped.wrapEms != wrapEms ||
        shaped.atlasGeneration != GlyphAtlas::Instance().Generation()) {
        Shape();
    }
    const Mat4 place = glm::scale(GetTransform().Matrix(), Vec3(size));
    queue.Add(*shaped.mesh, material, faceCamera ? WithRotation(place, queue.View().Rotation()) : place,
              color);
}

}  // namespace fivelane
