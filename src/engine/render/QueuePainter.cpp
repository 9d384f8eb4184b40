#include "engine/render/QueuePainter.h"

#include "engine/gpu/State.h"
#include "engine/gpu/Texture.h"
#include "engine/text/GlyphAtlas.h"

namespace fivelane {
namespace {

using Vertex = RenderQueue::Vertex;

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
    const gpu::Depth depth = opaque && !material.backdrop ? gpu::Depth::TestAndWrite : gpu::Depth::Test;
    return {opaque ? gpu::Blend::Opaque : gpu::Blend::Premultiplied,
            material.depthTest ? depth : gpu::Depth::Ignore,
            material.doubleSided ? gpu::Cull::None : gpu::Cull::CounterClockwise};
}

void Prepare(gpu::Program& program, const CameraView& view, const Lighting& lighting) {
    program.Set("worldToClip", view.WorldToClip());
    program.Set("eye", view.Position());
    program.Set("toLight", DirectionOr(lighting.toLight, axis::Up));
    program.Set("light", lighting.light);
    program.Set("ambientAbove", lighting.ambientAbove);
    program.Set("ambientBelow", lighting.ambientBelow);
    program.Set("zenith", lighting.zenith);
    program.Set("horizon", lighting.horizon);
    program.Set("ground", lighting.ground);
    program.Set("rim", lighting.rim);
    program.Set("fogColor", lighting.fog.color);
    program.Set("fogRange",
                Vec2(lighting.fog.start, 1 / std::max(lighting.fog.end - lighting.fog.start, 1e-3f)));
}

}  // namespace

QueuePainter::QueuePainter()
    : buffer(sizeof(Vertex), {{3, offsetof(Vertex, position)},
                              {3, offsetof(Vertex, normal)},
                              {2, offsetof(Vertex, uv)},
                              {4, offsetof(Vertex, color), gpu::Attribute::UnitByte},
                              {4, offsetof(Vertex, style), gpu::Attribute::UnitByte}}) {}

QueuePainter::Variant& QueuePainter::VariantFor(const Material& material) {
    std::pair key(material.shader.empty() ? "surface" : material.shader, DefinesFor(material));
    if (const auto known = variants.find(key); known != variants.end()) {
        known->second.used = true;
        return known->second;
    }
    return variants.emplace(key, Variant{gpu::Program("surface", key.first, key.second)}).first->second;
}

void QueuePainter::ForgetUnused() {
    std::erase_if(variants, [](const auto& entry) { return !entry.second.used; });
    for (auto& [key, variant] : variants) variant.used = false;
}

void QueuePainter::Paint(const RenderQueue& queue, const Lighting& lighting) {
    if (queue.Batches().empty()) return;
    ++paintCount;
    buffer.Upload(queue.Vertices(), queue.Indices());
    for (const auto& [material, firstIndex, indexCount] : queue.Batches()) {
        Variant& variant = VariantFor(*material);
        gpu::Program& program = variant.program;
        program.Use();
        if (std::exchange(variant.preparedFor, paintCount) != paintCount)
            Prepare(program, queue.View(), lighting);
        program.Set("parameters", material->parameters);
        if (material->texture) material->texture->Bind();
        if (material->shader == WorldTextShader) GlyphAtlas::Instance().Bind(0);
        gpu::Apply(StateFor(*material));
        buffer.Draw(firstIndex, indexCount);
    }
}

}  // namespace fivelane
