#pragma once

#include "engine/gpu/Program.h"
#include "engine/gpu/RenderTarget.h"
#include "engine/render/Bloom.h"

namespace fivelane {

/// Works out a picture's glow: its bright parts, blurred over a pyramid of ever smaller copies.
class BloomFilter {
public:
    /// The result, at a fraction of the picture's size, lasts until the next call.
    const gpu::TexturePtr& Apply(const gpu::Texture& picture, const Bloom& bloom);

private:
    void Resize(gpu::PixelSize size, int levelCount);

    std::vector<gpu::RenderTarget> levels;
};

}  // namespace fivelane
