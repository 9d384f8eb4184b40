/*
 * Queues one invisible quad per waiting material, so that painting the queue makes their programs.
 */
#include "engine/render/ShaderWarmUp.h"

#include <utility>

#include "engine/render/RenderQueue.h"
#include "engine/render/WorldText.h"

namespace fivelane {

ShaderWarmUp::ShaderWarmUp(std::vector<MaterialPtr> others) : waiting(std::move(others)) {
    waiting.insert(waiting.end(), {materials::Lit(), materials::Glossy(), materials::Additive(),
                                   std::make_shared<Material>(WorldText().GetMaterial())});
}

void ShaderWarmUp::Submit(RenderQueue& queue) {
    const std::array<MeshVertex, 4> nothing{};
    // The four corners coincide and cover no pixels. The exchange empties the list, so later calls
    // add nothing.
    for (const MaterialPtr& material : std::exchange(waiting, {})) queue.AddQuads(nothing, material, {});
}

}  // namespace fivelane
