#include "engine/render/BloomFilter.h"

#include "engine/PerLaunch.h"
#include "engine/gpu/State.h"
#include "engine/gpu/VertexBuffer.h"

namespace fivelane {
namespace {

constexpr int MostExtraBlurs = 4;
/// How much of each level's glow gives way to the wider glow of the level below it.
constexpr float Spread = 0.62f;

/// One set for every filter, as a pass at each size of picture has one: the drawing library keeps about a
/// megabyte for each program, and linking one again takes a frame's time.
struct BloomPrograms {
    gpu::Program pick{"fullscreen", "bloom_pick", {}};
    gpu::Program steadyPick{"fullscreen", "bloom_pick", {"STEADY"}};
    gpu::Program blur{"fullscreen", "bloom_blur", {}};
};

Vec2 TexelOf(const gpu::Texture& texture) { return 1.0f / Vec2(texture.Size().width, texture.Size().height); }

/// Blurs `from` over `to`, covering it by `share`.
void Blur(gpu::Program& program, const gpu::RenderTarget& from, const gpu::RenderTarget& to, float share) {
    to.Bind();
    from.Picture()->Bind();
    gpu::Apply({share < 1 ? gpu::Blend::Premultiplied : gpu::Blend::Opaque});
    program.Set("settings", Vec4(TexelOf(*from.Picture()), share, 0));
    gpu::DrawFullScreen();
}

}  // namespace

void BloomFilter::Resize(gpu::PixelSize size, int levelCount) {
    if (std::ssize(levels) == levelCount && levels.front().Size() == size) return;
    levels.clear();
    for (int level = 0; level < levelCount; ++level) {
        levels.emplace_back(
            gpu::PixelSize{std::max(size.width >> level, 1), std::max(size.height >> level, 1)});
    }
}

const gpu::TexturePtr& BloomFilter::Apply(const gpu::Texture& picture, const Bloom& bloom) {
    const float scale = std::clamp(bloom.resolutionScale, 0.05f, 1.0f);
    const glm::ivec2 size = glm::max(Vec2(picture.Size().width, picture.Size().height) * scale, Vec2(1));
    const float radius = std::clamp(bloom.radius, 1.0f, 7.0f);
    const int smallest = static_cast<int>(std::ceil(radius));
    Resize({size.x, size.y}, smallest + 1);

    auto& [pick, steadyPick, blur] = PerLaunch<BloomPrograms>();
    gpu::Program& picker = bloom.antiFlicker ? steadyPick : pick;
    levels[0].Bind();
    picture.Bind();
    gpu::Apply({gpu::Blend::Opaque});
    picker.Use();
    const float threshold = bloom.Threshold(), knee = threshold * Clamp01(bloom.softKnee) + 1e-4f;
    picker.Set("settings", Vec4(TexelOf(*levels[0].Picture()), threshold - knee / 2, threshold + knee));
    gpu::DrawFullScreen();

    // Each pass makes a software renderer's threads wait for one another, so the usual glow takes just two.
    const int result = bloom.highQuality ? 0 : 1;
    blur.Use();
    for (int level = 0; level < smallest; ++level) Blur(blur, levels[level], levels[level + 1], 1);
    for (int level = smallest; level > result; --level) {
        // The radius's fraction fades the last level in, so that the glow widens without steps.
        Blur(blur, levels[level], levels[level - 1],
             Spread * Clamp01(radius + 1 - static_cast<float>(level)));
    }
    for (int pass = 0; pass < std::min(bloom.qualityScale, MostExtraBlurs); ++pass) {
        Blur(blur, levels[result], levels[1 - result], 1);
        Blur(blur, levels[1 - result], levels[result], Spread);
    }
    return levels[result].Picture();
}

}  // namespace fivelane
