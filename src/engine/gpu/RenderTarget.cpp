/*
 * Makes the framebuffer, and a depth buffer if one was asked for, on the first Bind; later calls
 * only set the viewport and bind it again.
 */
#include "engine/gpu/RenderTarget.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace fivelane::gpu {

RenderTarget::RenderTarget(PixelSize size, DepthBuffer depth, Sampling sampling)
    : picture(std::make_shared<Texture>(size, Format::Rgba, sampling)), depth(depth) {
    // Has to be set before the first Bind, which is when the texture writes its memory label.
    picture->drawnInto = true;
}

void RenderTarget::Bind() const {
    const auto [width, height] = Size();
    glViewport(0, 0, width, height);
    if (framebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());

    // Gives the texture its GL object and storage, without which there would be nothing to attach.
    picture->Bind();
    framebuffer = Handle::Make(Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture->handle.Id(), 0);
    if (depth == DepthBuffer::None) return;

    depthStore = Handle::Make(Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStore.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, width, height);
    // Four bytes a pixel, so 1280 x 720 counts as 3686400.
    heldDepth = {fmt::format("depth buffer {} x {}", width, height), std::int64_t{width} * height * 4};
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStore.Id());
}

Bitmap RenderTarget::Read() const {
    Bind();
    Bitmap bitmap = Bitmap::Blank(Size());
    // Rows of four-byte pixels meet GL's default pack alignment of 4, so they arrive without
    // padding.
    glReadPixels(0, 0, Size().width, Size().height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    return bitmap;
}

}  // namespace fivelane::gpu
