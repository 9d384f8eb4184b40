#pragma once

// Pictures of models, for use on the canvas.

#include "engine/gpu/Texture.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Object.h"

namespace fivelane {

struct PortraitOptions {
    gpu::PixelSize size{384, 256};
    /// The camera's angles, relative to the model: by default it sees the front and one side, from above.
    Vec3 angles{16, 215, 0};
    float fieldOfView = 24;
    float margin = 0.04f;  ///< left free on the tightest sides, as a fraction of the picture
    Lighting lighting;
};

/// A cut-out of the meshes under `model` as they are now, framed so that the solid ones fill it. The model
/// itself may be inactive, and may be destroyed straight after. The picture is filled in before the next
/// frame is drawn, so taking one needs no graphics context.
gpu::TexturePtr TakePortrait(Object& model, const PortraitOptions& options = {});

/// For the frame loop: fills in the portraits taken since the last call.
void DevelopPortraits();

}  // namespace fivelane
