#pragma once

#include "engine/render/Renderer.h"

namespace fivelane {

/// Has the driver compile the shaders of the standard materials, and of `others`, in the first frame that
/// is drawn. Left until a material is first seen, that would freeze the picture in the middle of a song.
class ShaderWarmUp : public Renderer {
public:
    explicit ShaderWarmUp(std::vector<MaterialPtr> others = {});
    void Submit(RenderQueue& queue) override;

private:
    std::vector<MaterialPtr> waiting;
};

}  // namespace fivelane
