/*
 * Builds the usual materials by naming only the fields that differ from the defaults in
 * `Material`. Each call allocates a new material, so adjusting one result changes no other.
 */
#include "engine/render/Material.h"

namespace fivelane::materials {
namespace {

constexpr float FogOnLights = 0.85f;

MaterialPtr Make(Material material) { return std::make_shared<Material>(std::move(material)); }

// Double-sided, so that a flat glow or trail shows from behind too. Fog keeps its default of 1
// here, unlike in `Glowing`.
MaterialPtr Blended(Color color, Material::Blending blending, Material::Shape shape) {
    return Make({.color = color,
                 .shading = Material::Shading::Unlit,
                 .blending = blending,
                 .shape = shape,
                 .doubleSided = true});
}

}  // namespace

MaterialPtr Lit(Color color) { return Make({.color = color}); }

MaterialPtr Glossy(Color color, float gloss) {
    return Make({.color = color, .shading = Material::Shading::Glossy, .gloss = gloss});
}

MaterialPtr Unlit(Color color) { return Make({.color = color, .shading = Material::Shading::Unlit}); }

MaterialPtr Glowing(Color color) {
    return Make({.color = color, .shading = Material::Shading::Unlit, .fog = FogOnLights});
}

MaterialPtr Translucent(Color color, Material::Shape shape) {
    return Blended(color, Material::Blending::Alpha, shape);
}

MaterialPtr Additive(Color color, Material::Shape shape) {
    return Blended(color, Material::Blending::Additive, shape);
}

}  // namespace fivelane::materials
