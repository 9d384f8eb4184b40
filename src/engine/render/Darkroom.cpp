#include "engine/render/Darkroom.h"

#include "engine/CurrentPlatform.h"
#include "engine/PerLaunch.h"
#include "engine/gpu/State.h"

namespace fivelane {
namespace {

constexpr float SmallestScale = 0.1f, LargestScale = 2;
/// Reading the picture this far off its pixels' centres blends each with three neighbours, at no cost. An
/// edge-following filter looks no better at this size, and takes a software renderer a quarter of its frame.
constexpr float SmoothingNudge = 0.38f;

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

void Darkroom::Develop(const RenderQueue& queue, const Exposure& exposure, const gpu::RenderTarget* target,
                       const std::function<void()>& meanwhile) {
    const Vec2 fullSize = queue.View().Size();
    const glm::ivec2 size =
        glm::max(fullSize * std::clamp(exposure.scale, SmallestScale, LargestScale), Vec2(1));
    Bench& bench = BenchFor({size.x, size.y});
    bench.negative.Bind();
    gpu::SetScissor({});
    gpu::Clear(exposure.background);
    gpu::ClearDepth();
    painter.Paint(queue, exposure.lighting);
    if (meanwhile) {
        // The glow and the last pass read the picture, and wait for it.
        gpu::Flush();
        meanwhile();
    }

    const gpu::TexturePtr& negative = bench.negative.Picture();
    const bool bloom = exposure.bloom.enabled && exposure.bloom.Intensity() > 0;
    // A picture that is scaled is read between its pixels anyway.
    const Vec2 nudge = exposure.smoothEdges && Vec2(size) == fullSize ? SmoothingNudge / fullSize : Vec2(0);
    Print print{negative, nullptr, nudge, colors::Clear};
    if (bloom) {
        print.glow = bench.bloom.Apply(*negative, exposure.bloom);
        print.light = (exposure.wash * exposure.wash.a).WithAlpha(exposure.bloom.Intensity());
    }
    LastPass(print, target, 1);
    if (!target) onScreen = print;
}

void Darkroom::LastPass(const Print& print, const gpu::RenderTarget* target, float opacity) {
    target ? target->Bind() : CurrentPlatform().display.BindScreen();
    (print.glow ? print.glow : print.negative)->Bind(1);
    print.negative->Bind(0);
    const bool fading = opacity < 1;
    gpu::Program& developer = print.glow ? bloomDeveloper : plainDeveloper;
    gpu::Program& program = fading ? fadingDeveloper : developer;
    program.Use();
    program.Set("bloom", 1);
    const float flip = target ? 1 : 0;  // a texture's first row is its top
    program.Set("placing", Vec4(1, 1 - 2 * flip, print.nudge.x, print.nudge.y + flip));
    program.Set("settings", print.light);
    if (fading) program.Set("opacity", opacity);
    gpu::Apply({fading ? gpu::Blend::Premultiplied : gpu::Blend::Opaque});
    gpu::DrawFullScreen();
}

void Darkroom::KeepLastPicture() {
    if (!onScreen) return;
    kept = std::exchange(onScreen, std::nullopt);
    // The next picture must not be drawn over it.
    std::erase_if(benches,
                  [this](const auto& entry) { return entry.second.negative.Picture() == kept->negative; });
}

void Darkroom::ShowKeptPicture(float opacity) {
    if (opacity <= 0) kept.reset();
    if (kept) LastPass(*kept, nullptr, opacity);
}

void Darkroom::Overlay(const RenderQueue& queue, const Lighting& lighting) {
    if (queue.Batches().empty()) return;
    CurrentPlatform().display.BindScreen();
    gpu::SetScissor({});
    gpu::ClearDepth();
    painter.Paint(queue, lighting);
}

}  // namespace fivelane
