#pragma once

#include <string>

#include "engine/canvas/Graphic.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace fivelane {

/// What a text does when its rectangle is too small for it.
enum class Overflow {
    Spill,     ///< runs over the edges
    Shrink,    ///< gets as small as it must
    Ellipsis,  ///< gets a little smaller, and then is cut short
};

struct TextStyle {
    float size = 36;
    FontStyle font = FontStyle::Bold;
    TextAlign align = TextAlign::Center;
    /// Where the block sits in spare height: 0 at the top, 1 at the bottom.
    float drop = 0.5f;
    bool wraps = false;
    /// For a text that wraps; 0 means no limit.
    int maxLines = 0;
    float lineSpacing = 1;
    bool tabularDigits = false;
    Overflow overflow = Overflow::Shrink;
    /// See `TextFormat::keptEnd`.
    std::uint16_t keptEnd = 0;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A text on the canvas, in logical order or as `Bidi::ToVisualOrder` gives it.
class Text final : public Graphic, public Measurable {
public:
    explicit Text(std::string text = {}, TextStyle style = {}) : text(std::move(text)), style(style) {}

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& newStyle);
    /// The size asked for; overflow may draw it smaller.
    float FontSize() const { return style.size; }
    void SetFontSize(float size);

    /// At the size asked for, unwrapped.
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    /// The glyphs as they are drawn in the rectangle now.
    const TextLayout& Fitted() const;
    /// Where the next character would go, in the object's own space.
    Vec2 CaretPoint() const;

    /// Like the glow, it reaches at most a sixth of the font size, and fades with `color`.
    Halo outline;

    void Paint(Painter& painter, const Rect& bounds) const override;

private:
    struct Quads {
        std::vector<GlyphQuad> all;
        std::uint32_t generation;
        float reach;
        std::vector<GlyphQuad> colour;  ///< from `ColourGlyphs`, drawn over the others
        std::uint32_t colourGeneration = 0;
    };

    void OnCreate() override { Changed(); }
    void Changed();
    TextFormat FormatFor(Vec2 box) const;
    const TextLayout& FitTo(Vec2 box) const;
    Vec2 BlockCorner(const Rect& bounds) const;
    const std::vector<GlyphQuad>& QuadsReaching(float ems) const;

    std::string text;
    TextStyle style;

    mutable std::optional<Vec2> naturalSize, fittedBox;
    mutable TextLayout layout;
    mutable std::optional<Quads> quads;
};

}  // namespace fivelane
