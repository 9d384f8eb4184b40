#include "engine/render/Darkroom.h"

#include "engine/CurrentPlatform.h"
#include "engine/PerLaunch.h"
#include "engine/gpu/State.h"

namespace fivelane {
namespace {

constexpr float SmallestScale = 0.1f, LargestScale = 2;

}  // namespace

Darkroom& Darkroom::Instance() { return PerLaunch<Darkroom>(); }

Darkroom::Bench& Darkroom::BenchFor(gpu::PixelSize size) {
    const std::pair key(size.width, size.height);
    auto bench = benches.find(key);
    if (bench == benches.end())
        bench = benches.emplace(key, Bench{gpu::RenderTarget(size, gpu::DepthBuffer::Attached)}).first;
    bench->second.used = true;
    return bench->second;
}

void Darkroom::Tidy() {
    std::erase_if(benches, [](const auto& entry) { return !entry.second.used; });
    for (auto& [size, bench] : benches) bench.used = false;
}

gpu::Program& Darkroom::DeveloperFor(bool smooth, bool bloom) {
    std::vector<std::string> defines;
    if (smooth) defines.emplace_back("SMOOTH");
    if (bloom) defines.emplace_back("BLOOM");
    return developers.try_emplace(defines, "fullscreen", "develop", defines).first->second;
}

void Darkroom::Develop(const RenderQueue& queue, const Exposure& exposure, const gpu::RenderTarget* target) {
    const Vec2 fullSize = queue.View().Size();
    const glm::ivec2 size =
        glm::max(fullSize * std::clamp(exposure.scale, SmallestScale, LargestScale), Vec2(1));
    Bench& bench = BenchFor({size.x, size.y});
    bench.negative.Bind();
    gpu::SetScissor({});
    gpu::Clear(exposure.background);
    gpu::ClearDepth();
    painter.Paint(queue, exposure.lighting);

    const gpu::Texture& negative = *bench.negative.Picture();
    const bool bloom = exposure.bloom.enabled && exposure.bloom.Intensity() > 0;
    if (bloom) bench.bloom.Apply(negative, exposure.bloom).Bind(1);

    target ? target->Bind() : CurrentPlatform().display.BindScreen();
    negative.Bind(0);
    gpu::Program& program = DeveloperFor(exposure.smoothEdges, bloom);
    program.Use();
    program.Set("bloom", 1);
    program.Set("texel", 1.0f / Vec2(size));
    program.Set("flip", target ? Vec2(-1, 1) : Vec2(1, 0));  // a texture's first row is its top
    program.Set("bloomIntensity", exposure.bloom.Intensity());
    program.Set("wash", exposure.wash * exposure.wash.a);
    gpu::Apply({gpu::Blend::Opaque});
    gpu::DrawFullScreen();
}

void Darkroom::Overlay(const RenderQueue& queue, const Lighting& lighting) {
    if (queue.Batches().empty()) return;
    CurrentPlatform().display.BindScreen();
    gpu::SetScissor({});
    gpu::ClearDepth();
    painter.Paint(queue, lighting);
}

}  // namespace fivelane
