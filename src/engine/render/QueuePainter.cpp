/*
 * Turns a sorted RenderQueue into draw calls. Paint uploads the scene's constants and the queue's
 * merged geometry once, then sets program, parameters, textures and state for each batch and draws
 * its range of indices. Programs are compiled on first use and cached by shader name and defines,
 * so materials that differ only in numbers share one. ForgetUnused trims that cache by a flag that
 * VariantFor sets.
 */
#include "engine/render/QueuePainter.h"

#include "engine/gpu/State.h"
#include "engine/gpu/Texture.h"
#include "engine/text/GlyphAtlas.h"

namespace fivelane {
namespace {

using Vertex = RenderQueue::Vertex;

// The defines are part of the cache key, so they are added in a fixed order; another order would
// compile the same program twice.
std::vector<std::string> DefinesFor(const Material& material) {
    std::vector<std::string> defines;
    if (material.shading == Material::Shading::Glossy) defines.emplace_back("GLOSSY");
    if (material.blending != Material::Blending::Opaque) defines.emplace_back("BLENDED");
    if (material.backdrop) defines.emplace_back("BACKDROP");
    if (material.texture) defines.emplace_back("TEXTURED");
    return defines;
}

gpu::State StateFor(const Material& material) {
    const bool opaque = material.blending == Material::Blending::Opaque;
    // Blended surfaces and backdrops are hidden by what is nearer but leave the depth buffer
    // alone, so they never hide what is drawn after them.
    const gpu::Depth depth = opaque && !material.backdrop ? gpu::Depth::TestAndWrite : gpu::Depth::Test;
    return {opaque ? gpu::Blend::Opaque : gpu::Blend::Premultiplied,
            material.depthTest ? depth : gpu::Depth::Ignore,
            material.doubleSided ? gpu::Cull::None : gpu::Cull::CounterClockwise};
}

/// The camera and its light, as `surface.vert` reads them: the same for every program of a picture.
struct SceneBlock {
    Mat4 worldToClip;
    Vec4 eye, toLight;  // w unused
    Vec4 light, ambientAbove, ambientBelow, zenith, horizon, ground, rim, fogColor;
    Vec4 fogRange;  // where it starts, and one over its depth; z and w unused
};
// One matrix of 64 bytes and eleven vectors of 16 make 240. With nothing smaller than a Vec4 in
// the block, std140 adds no padding that the C++ struct lacks.
static_assert(sizeof(SceneBlock) == 240, "std140 packs the block's members so");

constexpr unsigned ScenePoint = 0;

Vec4 AsVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

// The fog's depth is held to at least 0.001, so a fog that ends where it starts gives a factor of
// about 1000 and not a division by zero.
SceneBlock SceneOf(const CameraView& view, const Lighting& lighting) {
    const Fog& fog = lighting.fog;
    return {view.WorldToClip(),
            Vec4(view.Position(), 0),
            Vec4(DirectionOr(lighting.toLight, axis::Up), 0),
            AsVec4(lighting.light),
            AsVec4(lighting.ambientAbove),
            AsVec4(lighting.ambientBelow),
            AsVec4(lighting.zenith),
            AsVec4(lighting.horizon),
            AsVec4(lighting.ground),
            AsVec4(lighting.rim),
            AsVec4(fog.color),
            Vec4(fog.start, 1 / std::max(fog.end - fog.start, 1e-3f), 0, 0)};
}

}  // namespace

// The attributes must follow RenderQueue::Vertex in order, component count and type, since its
// vertices are uploaded as they are.
QueuePainter::QueuePainter()
    : buffer(sizeof(Vertex), {{3, offsetof(Vertex, position)},
                              {3, offsetof(Vertex, normal)},
                              {2, offsetof(Vertex, uv)},
                              {4, offsetof(Vertex, color), gpu::Attribute::UnitByte},
                              {4, offsetof(Vertex, style), gpu::Attribute::UnitByte}}),
      scene(ScenePoint) {}

QueuePainter::Variant& QueuePainter::VariantFor(const Material& material) {
    std::pair key(material.shader.empty() ? "surface" : material.shader, DefinesFor(material));
    if (const auto known = variants.find(key); known != variants.end()) {
        known->second.used = true;
        return known->second;
    }
    // A new variant starts out as used, and a map keeps its elements in place, so the returned
    // reference survives later insertions.
    Variant& made =
        variants.emplace(key, Variant{gpu::Program("surface", key.first, key.second)}).first->second;
    // Ties the program's block to the binding point that `scene` fills; each new program needs
    // this once.
    made.program.Share("Scene", ScenePoint);
    return made;
}

// Clearing the flags starts a new period. A program drawn before one call survives it, and goes at
// the next call unless VariantFor has asked for it in between.
void QueuePainter::ForgetUnused() {
    std::erase_if(variants, [](const auto& entry) { return !entry.second.used; });
    for (auto& [key, variant] : variants) variant.used = false;
}

void QueuePainter::Paint(const RenderQueue& queue, const Lighting& lighting) {
    // A queue that was never sorted has no batches either, and draws nothing.
    if (queue.Batches().empty()) return;
    scene.Fill(SceneOf(queue.View(), lighting));
    buffer.Upload(queue.Vertices(), queue.Indices());
    for (const auto& [material, firstIndex, indexCount] : queue.Batches()) {
        Variant& variant = VariantFor(*material);
        gpu::Program& program = variant.program;
        program.Use();
        // A batch carries the material of its first entry. That is enough, because BatchKey never
        // merges a material that has its own shader with another one.
        program.Set("parameters", material->parameters);
        if (material->texture) material->texture->Bind();
        if (material->shader == WorldTextShader) GlyphAtlas::Instance().Bind(0);
        gpu::Apply(StateFor(*material));
        buffer.Draw(firstIndex, indexCount);
    }
}

}  // namespace fivelane
