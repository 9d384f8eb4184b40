/*
 * Takes a picture of a model in two steps, because the first can run without a graphics context.
 * TakePortrait gathers the shown mesh renderers, works out a camera that fits their solid
 * vertices, and fills and sorts a render queue. The queue waits in a per-launch list beside its
 * target, while the caller already holds the target's still unpainted picture. DevelopPortraits
 * later empties that list and draws the sittings whose picture is still held elsewhere.
 */
#include "engine/render/Portrait.h"

#include "engine/PerLaunch.h"
#include "engine/render/Darkroom.h"
#include "engine/render/Renderer.h"

namespace fivelane {
namespace {

constexpr float Supersampling = 2;

// The queue holds world-space copies of the vertices and shares the materials, so a sitting needs
// nothing from the model's objects.
struct Sitting {
    RenderQueue queue;
    Lighting lighting;
    gpu::RenderTarget target;
};

struct Sittings : std::vector<Sitting> {};

/// Nobody holds the picture any more but its own target.
bool IsUnwanted(const Sitting& sitting) { return sitting.target.Picture().use_count() == 1; }

void CollectShown(Object& object, std::vector<MeshRenderer*>& shown) {
    for (const auto& component : object.Components()) {
        auto* renderer = dynamic_cast<MeshRenderer*>(component.get());
        if (renderer && renderer->Enabled() && renderer->mesh && renderer->material)
            shown.push_back(renderer);
    }
    for (Object* child : object.Children()) {
        // An inactive child hides its whole subtree. The root's own flag is not looked at, which
        // is why an inactive model can be portrayed.
        if (child->Active()) CollectShown(*child, shown);
    }
}

/// The corners of the solid meshes, along the axes of a camera turned by `rotation`.
std::vector<Vec3> SolidPoints(const std::vector<MeshRenderer*>& renderers, Quat rotation) {
    std::vector<Vec3> points;
    for (const MeshRenderer* renderer : renderers) {
        // Glows and glass do not widen the frame, so they may run over its edges.
        if (renderer->material->blending != Material::Blending::Opaque) continue;
        for (const MeshVertex& vertex : renderer->mesh->Vertices()) {
            // Conjugating a unit rotation inverts it. The points are only turned, not moved, so
            // Framing has to turn the eye it finds back into world space.
            points.push_back(glm::conjugate(rotation) * renderer->GetTransform().ToWorld(vertex.position));
        }
    }
    return points;
}

/// The nearest view that holds all the points.
CameraView Framing(const std::vector<Vec3>& points, Quat rotation, const PortraitOptions& options) {
    const Vec2 size(options.size.width, options.size.height);
    if (points.empty()) return {{}, rotation, {}, size};
    // Half the picture's extent per unit of distance. At 384 by 256 with a margin of 0.04, the
    // height's slope is tan(12 degrees) * 0.92, about 0.196, and the width's is 1.5 times that.
    const Vec2 slope =
        Vec2(size.x / size.y, 1) * std::tan(glm::radians(options.fieldOfView) / 2) * (1 - 2 * options.margin);

    // Each edge of the picture is a plane; push all four in until they touch the model.
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (const Vec3 point : points) {
        low = glm::min(low, Vec2(point) + slope * point.z);
        high = glm::max(high, Vec2(point) - slope * point.z);
    }
    // On each axis the two planes cross where low = eye + slope * z and high = eye - slope * z.
    // Points at x = -1 and 1 with z = 0 and a slope of 0.5 give z = -2, where the half width is
    // exactly 1. The smaller z is the farther one, so both axes fit.
    const Vec2 meetAt = (low - high) / (2.0f * slope);
    const Vec3 eye((low + high) / 2.0f, std::min(meetAt.x, meetAt.y));
    // Measured to the first point only; the floor keeps the near and far planes positive and
    // apart.
    const float distance = std::max(points.front().z - eye.z, 1e-3f);
    return {rotation * eye, rotation, {options.fieldOfView, distance / 10, distance * 10}, size};
}

}  // namespace

gpu::TexturePtr TakePortrait(Object& model, const PortraitOptions& options) {
    std::vector<MeshRenderer*> renderers;
    CollectShown(model, renderers);
    const Quat turn = model.transform.Rotation();
    const Quat rotation = turn * Euler(options.angles);
    Sitting sitting{RenderQueue(Framing(SolidPoints(renderers, rotation), rotation, options)),
                    options.lighting, gpu::RenderTarget(options.size)};
    // The light's direction is given relative to the camera, so it turns with it.
    sitting.lighting.toLight = rotation * options.lighting.toLight;
    for (MeshRenderer* renderer : renderers) renderer->Submit(sitting.queue);
    sitting.queue.Sort();

    // Fetched before the sitting is moved into the list.
    gpu::TexturePtr picture = sitting.target.Picture();
    auto& sittings = PerLaunch<Sittings>();
    std::erase_if(sittings, IsUnwanted);
    sittings.push_back(std::move(sitting));
    return picture;
}

void DevelopPortraits() {
    // The list is emptied before drawing, so a portrait is developed once; the targets go when the
    // loop ends, and the pictures live on with their holders.
    for (const Sitting& sitting : std::exchange(PerLaunch<Sittings>(), {})) {
        if (IsUnwanted(sitting)) continue;
        const Exposure exposure{.lighting = sitting.lighting, .scale = Supersampling, .smoothEdges = false};
        Darkroom::Instance().Develop(sitting.queue, exposure, &sitting.target);
    }
}

}  // namespace fivelane
