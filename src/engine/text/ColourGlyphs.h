#pragma once

// Glyphs that come as coloured pictures, such as emoji, kept in one RGBA texture beside the glyph atlas.
// A text draws them scaled to its size, in their own colours, over its plain glyphs. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gpu/Texture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace fivelane {

class ColourGlyphs {
public:
    static constexpr int Side = 1024;  ///< in texels

    static ColourGlyphs& Instance();
    ColourGlyphs();
    ~ColourGlyphs();

    /// One quad for each colour glyph of the layout, in the layout's space, adding to the texture those it
    /// lacks. Empty for a layout with none, which is most of them; the texture is made only for the first.
    std::vector<GlyphQuad> Quads(const TextLayout& layout);

    /// Changes when a full texture has started afresh. Quads made before that must be made again.
    std::uint32_t Generation() const;
    /// The same texture for the whole launch, with premultiplied alpha.
    const gpu::Texture& Texture() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace fivelane
