#pragma once

// The first step of layout: from one paragraph's characters to glyphs. Lengths are in ems.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/TextLayout.h"

namespace fivelane {

struct ShapedGlyph {
    GlyphId id;
    std::size_t source = 0;  ///< the position in the paragraph of the first code point it stands for
    float advance = 0;
    Vec2 offset{};
    std::int8_t level = 0;  ///< bidirectional embedding level
};

struct Grapheme {
    std::size_t begin = 0, end = 0;  ///< code point positions
    char32_t base = 0;
    float width = 0;
};

/// Glyphs and graphemes are in the order of the text, not yet in the order shown.
struct ShapedParagraph {
    std::u32string text;
    std::vector<Grapheme> graphemes;
    std::vector<ShapedGlyph> glyphs;
    bool rightToLeft = false;
};

ShapedParagraph Shape(std::u32string text, const TextFormat& format);

}  // namespace fivelane
