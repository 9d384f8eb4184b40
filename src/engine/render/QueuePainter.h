#pragma once

#include <map>

#include "engine/gpu/Program.h"
#include "engine/gpu/UniformBuffer.h"
#include "engine/gpu/VertexBuffer.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderQueue.h"

namespace fivelane {

/// The material shader that reads the glyph atlas.
inline constexpr std::string_view WorldTextShader = "world_text";

/// Draws sorted render queues into whichever target is bound.
class QueuePainter {
public:
    QueuePainter();
    void Paint(const RenderQueue& queue, const Lighting& lighting);
    /// Lets go of the programs of materials that were not drawn since the last call.
    void ForgetUnused();

private:
    struct Variant {
        gpu::Program program;
        bool used = true;
    };

    Variant& VariantFor(const Material& material);

    gpu::VertexBuffer buffer;
    std::map<std::pair<std::string, std::vector<std::string>>, Variant> variants;
    gpu::UniformBuffer scene;
};

}  // namespace fivelane
