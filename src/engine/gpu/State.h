#pragma once

// How the next triangles are drawn, into whichever target is bound.

#include "engine/gpu/Bitmap.h"

namespace fivelane::gpu {

/// `Premultiplied` expects shaders to multiply colour by alpha; colour with alpha 0 then adds light.
enum class Blend { Opaque, Premultiplied };
enum class Depth { Ignore, Test, TestAndWrite };
/// Which triangles to drop, by the way their corners turn in clip space.
enum class Cull { None, Clockwise, CounterClockwise };

struct State {
    Blend blend = Blend::Premultiplied;
    Depth depth = Depth::Ignore;
    Cull cull = Cull::None;
    friend bool operator==(State, State) = default;
};

void Apply(State state);

/// Rectangles are in pixels from the bottom left. No scissor lets the whole target be drawn.
void SetViewport(PixelRect area);
void SetScissor(std::optional<PixelRect> area);

/// Fill the target, or its scissor rectangle. `ClearDepth` changes the depth state: `Apply` after it.
void Clear(Color color);
void ClearDepth();

/// Starts the device on everything asked for so far, without waiting for it.
void Flush();
/// Waits until everything asked for so far has been drawn.
void Finish();

}  // namespace fivelane::gpu
