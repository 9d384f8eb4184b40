/*
 * Holds what the looks have in common: one set of materials, a store of meshes by name, and ready
 * particle styles. The mesh store draws a shape at its first request and hands out the same
 * pointer from then on. The styles take a reach and scale their speeds and sizes by it, and
 * `AddEffect` turns a list of them into one object with its further layers beneath it.
 */
#include "run/looks/Stock.h"

#include <map>

#include "engine/PerLaunch.h"

namespace fivelane::stock {
namespace {

struct MeshShelf {
    std::map<std::string, MeshPtr> byName;
};

const Curve<Color> FadeAtOnce{{0, colors::White}, {1, colors::White.WithAlpha(0), Ease::OutQuad}};

}  // namespace

// Callers share these materials, so copy one before changing it for a single object.
const Materials& Surfaces() { return PerLaunch<Materials>(); }

// The name alone decides: for a name already stored, `draw` is not called. It is run before the
// return and not kept, so it may capture locals by reference.
MeshPtr SharedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& draw) {
    MeshPtr& mesh = PerLaunch<MeshShelf>().byName[name];
    if (!mesh) {
        MeshBuilder builder;
        draw(builder);
        // `mesh` refers to the slot in the map, so this also stores the result for the next
        // caller.
        mesh = builder.Build();
    }
    return mesh;
}

MeshRenderer& AddBillboard(Object& parent, MaterialPtr material, float size, Color tint, Vec3 position) {
    const MeshPtr square = SharedMesh("panel", [](MeshBuilder& mesh) { mesh.Panel(Vec2(1)); });
    MeshRenderer& billboard = AddMesh(parent, "Billboard", square, std::move(material), position);
    billboard.GetTransform().SetLocalScale(size);
    billboard.faceCamera = true;
    billboard.tint = tint;
    return billboard;
}

MeshRenderer& AddDecal(Object& parent, MaterialPtr material, Vec2 size, Color tint, Vec3 position) {
    const MeshPtr square = SharedMesh("floor", [](MeshBuilder& mesh) { mesh.Floor(Vec2(1)); });
    MeshRenderer& decal = AddMesh(parent, "Decal", square, std::move(material), position);
    // The floor square lies in x and z, so the second size is the z scale: {2.6, 12} becomes {2.6,
    // 1, 12}.
    decal.GetTransform().SetLocalScale({size.x, 1, size.y});
    decal.tint = tint;
    return decal;
}

// Lifetimes don't depend on reach, so a larger burst is faster and not longer.
ParticleStyle Sparks(int count, float reach, Color color) {
    return {.duration = 0.1f,
            .burst = count,
            .extent = Vec3(reach * 0.08f),
            .lifetime = {0.22f, 0.42f},
            .speed = {reach * 3, reach * 7},
            .size = {reach * 0.05f, reach * 0.09f},
            .startColor = color,
            .drag = 5,
            .facing = ParticleStyle::Facing::Velocity,
            .stretch = 0.045f};
}

// A single particle that stays put and grows from 0.35 of its size to the full width. A reach of
// 0.5 gives a ring that goes from 0.35 to 1 across.
ParticleStyle Shockwave(float reach, Color color, ParticleStyle::Facing facing) {
    return {.duration = 0.1f,
            .burst = 1,
            .lifetime = 0.34f,
            .speed = 0.0f,
            .size = reach * 2,
            .startColor = color,
            .colorOverLife = {{0, colors::White}, {1, colors::White.WithAlpha(0)}},
            .sizeOverLife = {{0, 0.35f}, {1, 1, Ease::OutCubic}},
            .facing = facing,
            .material = Surfaces().ring};
}

ParticleStyle Flash(float reach, Color color) {
    return {.duration = 0.1f,
            .burst = 1,
            .lifetime = 0.22f,
            .speed = 0.0f,
            .size = reach * 2,
            .startColor = color,
            .colorOverLife = FadeAtOnce};
}

// Gravity scales with reach like the speed, so the arcs keep their shape at different sizes. A
// piece sent straight up at 3 * reach tops out after 0.75 s, about 1.1 * reach up.
ParticleStyle Shards(int count, float reach, std::vector<Color> palette) {
    return {.duration = 0.1f,
            .burst = count,
            .source = ParticleStyle::Source::Box,
            .extent = Vec3(reach * 0.15f),
            .direction = axis::Up,
            .spread = 75,
            .lifetime = {0.6f, 1.1f},
            .speed = {reach * 1.2f, reach * 3},
            .size = {reach * 0.04f, reach * 0.1f},
            .spin = {-500, 500},
            .palette = std::move(palette),
            .gravity = {0, -reach * 4, 0},
            .facing = ParticleStyle::Facing::Tumbling,
            .material = Surfaces().film};
}

ParticleSystem& AddEffect(Object& parent, std::string name, std::vector<ParticleStyle> styles,
                          Vec3 position) {
    // Needs at least one style, as `front()` on an empty list is undefined. The later layers sit
    // under the first one's object, so they share its position and are hidden with it.
    ParticleSystem& first = AddParticles(parent, std::move(name), std::move(styles.front()), position);
    for (std::size_t i = 1; i < styles.size(); ++i)
        AddParticles(first.GetObject(), "Layer", std::move(styles[i]));
    return first;
}

void Tint(Object& effect, Color color) {
    for (ParticleSystem* system : effect.GetAllInTree<ParticleSystem>()) system->style.startColor = color;
}

}  // namespace fivelane::stock
