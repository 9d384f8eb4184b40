/*
 * Turns the drawn shape of a model into scene objects, and those into pictures. BuildCarModel
 * hangs the meshes and wheels under a holder and ties their colours to the car's SwitchCarColor.
 * CarPicture furnishes a short-lived object the same way, takes its portrait and keeps the result
 * for later calls with the same model and colour.
 */
#include "run/looks/CarModel.h"

#include <array>
#include <map>

#include "engine/PerLaunch.h"
#include "engine/render/Portrait.h"
#include "engine/scene/Scenes.h"
#include "run/looks/CarShapes.h"
#include "run/looks/Stock.h"
#include "run/looks/SwitchCarColor.h"

namespace fivelane {
namespace {

struct Album {
    std::map<std::pair<std::string, int>, gpu::TexturePtr> pictures;
};

Object& AddWheel(Object& holder, const Axle& axle, float side) {
    Object& hub = holder.AddChild("Wheel");
    hub.transform.SetLocalPosition({side * (axle.outerX - axle.width / 2), axle.radius, axle.z});
    // Scale and half turn sit on the tyre, not the hub, so that the hub can spin about a plain x
    // axis. The half turn brings the rim, drawn on +x, to the outside of the wheel at -x.
    AddMesh(hub, "Tyre", stock::SharedMesh("wheel", DrawWheel), stock::Surfaces().lit)
        .GetTransform()
        .SetLocalAngles({0, side > 0 ? 0 : 180, 0})
        .SetLocalScale({axle.width, axle.radius, axle.radius});
    return hub;
}

}  // namespace

std::vector<Ref<Object>> BuildCarModel(Object& car, Object& holder, std::string_view model) {
    const CarShape& shape = ShapeOfCar(model);
    const stock::Materials& surfaces = stock::Surfaces();
    MeshRenderer& paint = AddMesh(holder, "Paint", shape.paint, surfaces.glossy);
    MeshRenderer& neon = AddMesh(holder, "Neon", shape.neon, surfaces.neon);
    AddMesh(holder, "Trim", shape.trim, surfaces.glossy);
    MeshRenderer& underglow = stock::AddDecal(holder, surfaces.halo, {5, 7.5f}, colors::White, {0, 0.06f, 0});

    auto& colour = car.Add<SwitchCarColor>(model, paint);
    colour.WhileColored(neon, [&](const CarColors& now) {
        neon.tint = Mix(now.trail, colors::White, 0.35f);
        underglow.tint = now.trail.WithAlpha(0.55f);
    });

    std::vector<Ref<Object>> wheels;
    for (const Axle& axle : shape.axles) {
        for (const float side : {-1.0f, 1.0f}) wheels.emplace_back(AddWheel(holder, axle, side));
    }
    return wheels;
}

gpu::TexturePtr CarPicture(std::string_view model, int colorId) {
    gpu::TexturePtr& picture = PerLaunch<Album>().pictures[{std::string(model), colorId}];
    if (picture) return picture;
    Object& sitter = Scenes::Persistent().AddChild("Portrait", false);
    BuildCarModel(sitter, sitter, model);
    // Without this the underglow would show in the cut-out.
    sitter.Find("Decal")->SetActive(false);
    if (colorId != 0) sitter.Require<SwitchCarColor>().SwitchCarColorMaterialById(colorId, true);
    picture = TakePortrait(sitter);
    sitter.Destroy();
    return picture;
}

Color PaintColor(int colorId) {
    constexpr std::array Paints{0x0EC85Cu, 0xD020D8u, 0x0898F0u, 0xE81430u, 0xF5B400u, 0x6A3CFFu, 0x464A6Cu};
    // Ids out of range take the nearest end: 0 gives the first paint, 9 the seventh.
    return Color::Hex(Paints[std::clamp<int>(colorId, 1, Paints.size()) - 1]);
}

}  // namespace fivelane
