#pragma once

#include "engine/gpu/Texture.h"

namespace fivelane::gpu {

enum class DepthBuffer { None, Attached };

/// A texture that can be drawn into. Clip-space y = -1 lands on texture coordinate v = 0, so whoever
/// wants the result to read like any other picture draws it upside down.
class RenderTarget {
public:
    explicit RenderTarget(PixelSize size, DepthBuffer depth = DepthBuffer::None, Sampling sampling = {});

    PixelSize Size() const { return picture->Size(); }
    const TexturePtr& Picture() const { return picture; }

    /// Sends later drawing here, over the whole target.
    void Bind() const;
    /// The picture, row v = 0 first. It waits for the device, and leaves this target bound.
    Bitmap Read() const;

private:
    TexturePtr picture;
    DepthBuffer depth;
    mutable Handle framebuffer, depthStore;
    mutable MemoryUse::Held heldDepth;
};

}  // namespace fivelane::gpu
