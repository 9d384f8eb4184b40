#include "ui/widgets/RenderWidgets.h"

#include "core/save/DataManager.h"
#include "core/util/ItemConstData.h"
#include "engine/canvas/Canvas.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "platform/Log.h"

namespace fivelane {
namespace {

constexpr int OrdersPerLayer = 1 << 16;
/// A typed rate outside these would ask for a picture of no size, or of more than the device can hold.
constexpr float LeastRate = 0.05f, GreatestRate = 2;

}  // namespace

void DimianUV::OnFrame() {
    offset = glm::fract(offset + Vec2(SpeedX, Speed));
    if (const MaterialPtr& material = GetObject().Require<MeshRenderer>().material)
        material->uvOffset = offset;
}

void ParticleSystemDepth::OnEnable() {
    GetObject().Require<ParticleSystem>().canvasOrder =
        static_cast<int>(layer) * OrdersPerLayer + sortingOrder;
}

void ParticleSystemDepthAuto::OnStart() {
    const auto* canvas = GetObject().GetInParents<Canvas>();
    if (!canvas) return;
    for (ParticleSystem* particles : GetObject().GetAllInTree<ParticleSystem>()) {
        particles->canvasOrder = canvas->sortingOrder + 1;
    }
}

void RTCamera::RegisterTemplate() {
    Templates::Register("RTCamera", [](Object& object) { object.Add<RTCamera>(); });
}

// Not at creation: the level's camera may be enabled later in the same frame.
void RTCamera::OnStart() {
    const float forced = ItemConstData::State().RtCameraNum;
    SetResolution((forced != 0 ? forced : DataManager::RtCamera()) / 100);
}

void RTCamera::SetResolution(float rate) {
    Log::Info("使用RTCamera:{}", rate);
    if (!camera) camera = Camera::Main();
    if (camera) camera->renderScale = std::clamp(rate, LeastRate, GreatestRate);
}

void RTCamera::OnDestroy() {
    if (camera) camera->renderScale = 1;
}

}  // namespace fivelane
