#pragma once

// The colours, materials and meshes that cars, items and effects share, so that they are drawn in few
// batches.

#include <functional>
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"

namespace fivelane::stock {

inline constexpr Color Take = Color::Hex(0x00EDFA);
inline constexpr Color Reward = Color::Hex(0xFFD44D);
inline constexpr Color Harm = Color::Hex(0xFA004D);
inline constexpr Color Gain = Color::Hex(0x4DFF9A);
inline constexpr Color Pink = Color::Hex(0xFF2E97);
inline constexpr Color Violet = Color::Hex(0xB026FF);
inline constexpr Color Ink = Color::Hex(0x0B0720);

/// All white: a mesh's vertices or a renderer's tint give the colour.
struct Materials {
    using Shape = Material::Shape;

    MaterialPtr lit = materials::Lit();
    MaterialPtr glossy = materials::Glossy();
    MaterialPtr neon = materials::Glowing();
    MaterialPtr film = materials::Translucent();
    MaterialPtr disc = materials::Translucent(colors::White, Shape::Disc);
    MaterialPtr smoke = materials::Translucent(colors::White, Shape::SoftDot);
    MaterialPtr light = materials::Additive();
    MaterialPtr halo = materials::Additive(colors::White, Shape::SoftDot);
    MaterialPtr ring = materials::Additive(colors::White, Shape::Ring);
    MaterialPtr glint = materials::Additive(colors::White, Shape::Star);
    MaterialPtr beam = materials::Additive(colors::White, Shape::SoftLine);
};

const Materials& Surfaces();

/// The mesh of that name, drawn by `draw` the first time it is asked for in a launch.
MeshPtr SharedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& draw);

/// A square of that size that always faces the camera.
MeshRenderer& AddBillboard(Object& parent, MaterialPtr material, float size, Color tint, Vec3 position = {});
/// A rectangle lying level.
MeshRenderer& AddDecal(Object& parent, MaterialPtr material, Vec2 size, Color tint, Vec3 position = {});

// Particle styles to start from. `reach` is about how far they get.

/// Streaks flying out in all directions.
ParticleStyle Sparks(int count, float reach, Color color);
/// One ring that grows and fades.
ParticleStyle Shockwave(float reach, Color color, ParticleStyle::Facing facing);
/// One brief ball of light.
ParticleStyle Flash(float reach, Color color);
/// Solid bits that tumble and fall.
ParticleStyle Shards(int count, float reach, std::vector<Color> palette);

/// A child of `parent` with one particle system for each style; playing the result plays them all.
ParticleSystem& AddEffect(Object& parent, std::string name, std::vector<ParticleStyle> styles,
                          Vec3 position = {});
/// Gives every system of an effect that start colour.
void Tint(Object& effect, Color color);

}  // namespace fivelane::stock
