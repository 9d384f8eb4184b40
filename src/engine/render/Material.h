#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"

namespace fivelane {

namespace gpu {
class Texture;
}

/// How a surface looks. Renderers share one through `MaterialPtr`, so a change shows on all of them.
/// Surfaces that differ only in `color`, `shape`, `glow`, `gloss`, `fog` or the uv fields are drawn together.
struct Material {
    enum class Shading {
        Unlit,
        Lit,     ///< by the camera's `Lighting`, at the vertices: cheap
        Glossy,  ///< lit, with a sky reflection, a highlight and a rim light for each pixel: paint and glass
    };
    enum class Blending { Opaque, Alpha, Additive };
    /// An outline cut from the uv square by formula, sharp at any size. For blended materials
    /// that are not glossy. `surface.frag` knows them by their order.
    enum class Shape {
        Solid,
        SoftDot,  ///< a glow that fades from the centre: sparks, halos, blob shadows
        Disc,
        Ring,
        Star,      ///< a four-pointed glint
        SoftLine,  ///< brightest along u = 0.5 and fading to both sides: trails, beams, neon tubes
    };

    std::string name;
    Color color;
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    Shape shape = Shape::Solid;
    /// 0..1: how much it shines by itself, whatever the light. Bloom picks up whatever is bright.
    float glow = 0;
    float gloss = 1;  ///< 0..1, for `Glossy`
    float fog = 1;    ///< 0..1, how much the fog hides it
    bool doubleSided = false;
    bool depthTest = true;  ///< false draws it over whatever was drawn before
    /// Lower orders are drawn first. Within one order, blended surfaces go from far to near.
    int order = 0;
    /// Drawn behind everything else, however near its mesh is, in `order` and then as submitted: skies.
    bool backdrop = false;

    std::shared_ptr<gpu::Texture> texture;  ///< null for none
    Vec2 uvScale{1}, uvOffset{};

    /// A fragment shader of its own (see `surface.glsl`), which reads `parameters`; empty for none.
    std::string shader;
    std::vector<Vec4> parameters;
};

using MaterialPtr = std::shared_ptr<Material>;

/// A colour as one of a material's `parameters`.
inline Vec4 AsVector(Color color) { return {color.r, color.g, color.b, color.a}; }

/// The usual kinds of material. Adjust the result's fields for anything else.
namespace materials {
MaterialPtr Lit(Color color = colors::White);
MaterialPtr Glossy(Color color = colors::White, float gloss = 1);
MaterialPtr Unlit(Color color = colors::White);
/// Unlit, and seen further into the fog.
MaterialPtr Glowing(Color color = colors::White);
/// Unlit and double-sided. `Translucent` covers what is behind by its alpha; `Additive` adds light to it.
MaterialPtr Translucent(Color color = colors::White, Material::Shape shape = Material::Shape::Solid);
MaterialPtr Additive(Color color = colors::White, Material::Shape shape = Material::Shape::Solid);
}  // namespace materials

}  // namespace fivelane
