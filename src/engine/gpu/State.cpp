/*
 * Translates drawing state into GL calls. Apply sets everything it covers each time, so the result
 * does not depend on what was applied before.
 */
#include "engine/gpu/State.h"

#include <GLES3/gl3.h>

namespace fivelane::gpu {
namespace {

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

void Apply(State state) {
    Switch(GL_BLEND, state.blend == Blend::Premultiplied);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, state.depth != Depth::Ignore);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depth == Depth::TestAndWrite);
    Switch(GL_CULL_FACE, state.cull != Cull::None);
    // GL names the side to drop, and its front is counter-clockwise by default.
    glCullFace(state.cull == Cull::CounterClockwise ? GL_FRONT : GL_BACK);
    glDisable(GL_DITHER);
}

void SetViewport(PixelRect area) { glViewport(area.x, area.y, area.width, area.height); }

void SetScissor(std::optional<PixelRect> area) {
    Switch(GL_SCISSOR_TEST, area.has_value());
    // GL rejects negative sizes; as 0 they let nothing be drawn.
    if (area) glScissor(area->x, area->y, std::max(area->width, 0), std::max(area->height, 0));
}

void Clear(Color color) {
    // Premultiplied like the shaders' output: (1, 0.5, 0) at alpha 0.5 clears to (0.5, 0.25, 0,
    // 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
    // The mask governs clearing too: with it off, glClear would leave the depth untouched.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Flush() { glFlush(); }
void Finish() { glFinish(); }

}  // namespace fivelane::gpu
