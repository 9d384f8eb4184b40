#pragma once

// Glyphs as signed distance fields in one single-channel texture, so that one picture of a glyph serves
// every size, outline and glow. Main thread only.
//
// A texel reads 0.5 on the glyph's edge, rising to 1 at `GlyphSpread` ems inside and falling to 0 as far
// outside. With `sharpness = GlyphSharpness(font size in screen pixels)` a shader needs no derivatives:
//     coverage = clamp((texel - edge) * sharpness + 0.5, 0, 1)
// where `edge` is 0.5 for the glyph itself and `GlyphEdge(width)` for an outline. A glow is the same
// formula with `edge = 0.5` and `sharpness = 1`, squared.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/gpu/Texture.h"
#include "engine/text/TextLayout.h"

namespace fivelane {

/// How far the field reaches from a glyph's edge, in ems: the widest outline or glow.
inline constexpr float GlyphSpread = 1.0f / 6;

constexpr float GlyphSharpness(float fontSizeInPixels) { return 2 * GlyphSpread * fontSizeInPixels; }
/// The texel value `ems` outside the glyph's edge.
constexpr float GlyphEdge(float ems) { return 0.5f - 0.5f * ems / GlyphSpread; }

/// In the layout's space. `uvMin` belongs to the corner `min` (bottom left), `uvMax` to `max`.
struct GlyphQuad {
    Vec2 min{}, max{};
    Vec2 uvMin{}, uvMax{};
};

class GlyphAtlas {
public:
    static constexpr int Side = 2048;  ///< in texels

    static GlyphAtlas& Instance();
    GlyphAtlas();
    ~GlyphAtlas();

    /// One quad for each visible glyph, adding to the atlas those it lacks. Needs no graphics context.
    /// `reach` is the width in ems of the outline or glow to leave room for; quads are no larger than that.
    std::vector<GlyphQuad> Quads(const TextLayout& layout, float reach = 0);

    /// Changes when a full atlas has started afresh. Quads made before that must be made again.
    std::uint32_t Generation() const;

    /// The same texture for the whole launch; a shader reads its red channel.
    const gpu::TexturePtr& Texture() const;
    /// Call it after `Quads` and before drawing them.
    void Bind(int unit) const { Texture()->Bind(unit); }

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace fivelane
