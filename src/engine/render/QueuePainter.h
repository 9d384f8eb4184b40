#pragma once

#include <map>

#include "engine/gpu/Program.h"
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
    /// With `startEarly`, a renderer that draws on the processor starts on the first batch, which by its
    /// order hides the most of a fresh picture, while the rest are handed over. Handing work over more often
    /// costs more than it wins, and on a graphics chip that draws by tiles, any break in a picture is dear.
    void Paint(const RenderQueue& queue, const Lighting& lighting, bool startEarly = false);
    /// Lets go of the programs of materials that were not drawn since the last call.
    void ForgetUnused();

private:
    struct Variant {
        gpu::Program program;
        std::uint64_t preparedFor = 0;  ///< the `Paint` call whose camera and light it has been given
        bool used = true;
    };

    Variant& VariantFor(const Material& material);

    gpu::VertexBuffer buffer;
    std::map<std::pair<std::string, std::vector<std::string>>, Variant> variants;
    std::uint64_t paintCount = 0;
};

}  // namespace fivelane
