#pragma once

// Turns a text into positioned glyphs: font fallback, shaping, bidirectional order and wrapping.
// Needs no graphics context. Main thread only. Lengths are in the caller's units, whatever they are.

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace fivelane {

/// The Latin face. Other scripts fall back to a face of a like weight.
enum class FontStyle : std::uint8_t { Regular, Bold, BlackItalic };

enum class TextAlign : std::uint8_t { Left, Center, Right };

inline constexpr float Unbounded = std::numeric_limits<float>::infinity();

/// A line is this many times the font size high, in every script, with Latin capitals centred in it.
inline constexpr float LineHeight = 1.25f;

struct TextFormat {
    FontStyle font = FontStyle::Bold;
    float size = 32;                    ///< of the em
    TextAlign align = TextAlign::Left;  ///< of the lines against each other
    /// Lines break at spaces and between Chinese or Japanese characters to stay within this width.
    /// A word wider than a whole line is broken between graphemes.
    float maxWidth = Unbounded;
    /// Text beyond this many lines is cut and ends in an ellipsis; 0 means no limit.
    int maxLines = 0;
    float lineSpacing = 1;       ///< multiplies the distance between lines
    bool tabularDigits = false;  ///< equally wide digits, for a number that counts while shown
    /// Of a text read from the left: where it is cut, the cut comes before this many of its last graphemes,
    /// which tell it apart from others, so that they still show after the ellipsis.
    std::uint16_t keptEnd = 0;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

struct GlyphId {
    std::uint16_t face = 0;
    std::uint16_t index = 0;
};

struct PlacedGlyph {
    GlyphId id;
    Vec2 pen{};  ///< on the baseline
};

/// The block's top left corner is the origin and y is up, so it covers (0, -size.y) to (size.x, 0).
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size{};  ///< the widest line by the height of all lines; an empty text is one line of no width
    float fontSize = 0;
    int lineCount = 0;
    Vec2 caret{};            ///< where the next typed character would go, halfway up its line
    bool brokeWord = false;  ///< a word was wider than `maxWidth`
    bool truncated = false;  ///< `maxLines` cut the text
};

/// Takes text in logical order, or from `Bidi::ToVisualOrder`. A character that no font has is drawn as a
/// replacement mark and counts as a fault, unless it is a letter of a script that the game has no font for.
TextLayout LayOutText(std::string_view text, const TextFormat& format);

inline Vec2 MeasureText(std::string_view text, const TextFormat& format) {
    return LayOutText(text, format).size;
}

/// The largest whole font size, from `format.size` down to `minSize`, at which the text fits `box` with no
/// word broken and nothing cut. It wraps only if `format.maxWidth` says so.
float FittingFontSize(std::string_view text, const TextFormat& format, Vec2 box, float minSize = 1);

}  // namespace fivelane
