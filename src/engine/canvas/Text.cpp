/*
 * Fits a text to its rectangle, keeps the result and paints it. The work runs in stages, each kept
 * until its input changes: the natural size, the layout for the last box, and the glyph quads made
 * from that layout. FormatFor picks size and wrapping, FitTo lays out, and QuadsReaching turns the
 * layout into quads. Layout and quads belong together, so code that reads either must have gone
 * through FitTo for the present box first.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/Painter.h"
#include "engine/text/Bidi.h"
#include "engine/text/ColourGlyphs.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

namespace fivelane {
namespace {

/// The least share of its size to which a text shrinks before it is cut.
constexpr float ShrinkBeforeCut = 0.8f;
/// Spares a text that was measured to fit exactly from rounding.
constexpr float Slack = 0.5f;
constexpr Vec3 GlowField{1.7f, 0, 1};

TextFormat Unwrapped(const TextStyle& style) {
    return {.font = style.font,
            .size = style.size,
            .align = style.align,
            .lineSpacing = style.lineSpacing,
            .tabularDigits = style.tabularDigits,
            .keptEnd = style.keptEnd};
}

/// The least width that needs no more lines than `format` does, so that no word is left alone on the last.
float BalancedWidth(std::string_view text, TextFormat format) {
    constexpr int Halvings = 5;
    const TextLayout full = LayOutText(text, format);
    if (full.lineCount < 2 || full.truncated) return format.maxWidth;
    float tooNarrow = format.maxWidth / 2, enough = format.maxWidth;
    // Each round halves the doubt, which starts at half the width: for 640 it goes from 320 to 10.
    // The upper bound is either the full width or one that passed the test, so the result needs no
    // further check.
    for (int i = 0; i < Halvings; ++i) {
        format.maxWidth = (tooNarrow + enough) / 2;
        const TextLayout tried = LayOutText(text, format);
        // A narrower width must not win by splitting a word or dropping text, even if the line
        // count stays the same.
        const bool fits = tried.lineCount == full.lineCount && !tried.brokeWord && !tried.truncated;
        (fits ? enough : tooNarrow) = format.maxWidth;
    }
    return enough;
}

// Slope and offset of a line that gives 0.5 at the edge, however steep it is: an edge at 0.5 with
// sharpness 8 gives 8 and -3.5, and 8 * 0.5 - 3.5 is 0.5.
Vec3 EdgeField(float edge, float sharpness) { return {sharpness, 0.5f - edge * sharpness, 0}; }

}  // namespace

void Text::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    Changed();
}

void Text::SetStyle(const TextStyle& newStyle) {
    if (std::exchange(style, newStyle) != newStyle) Changed();
}

void Text::SetFontSize(float size) {
    if (std::exchange(style.size, size) != size) Changed();
}

// The old layout and quads may stay, because an empty fittedBox differs from any box and makes
// FitTo replace them.
void Text::Changed() {
    naturalSize.reset();
    fittedBox.reset();
    CanvasRect::Of(GetObject()).Invalidate();
}

float Text::ContentWidth() const {
    if (!naturalSize) naturalSize = MeasureText(text, Unwrapped(style));
    return naturalSize->x;
}

float Text::ContentHeight(float width) const {
    // A single line keeps its height when it shrinks, so that its neighbours stay where they are.
    if (ContentWidth() <= width + Slack || !style.wraps) return naturalSize->y;
    // Only a text that wraps and is too wide gets here; its height is measured with the same
    // format that FitTo starts from. Balancing keeps the number of lines.
    return MeasureText(text, FormatFor({width, Unbounded})).y;
}

TextFormat Text::FormatFor(Vec2 box) const {
    box += Slack;
    TextFormat format = Unwrapped(style);
    // ContentWidth must come first, since it fills naturalSize, which is read directly after it.
    if (ContentWidth() <= box.x && naturalSize->y <= box.y) return format;

    const bool cuts = style.overflow == Overflow::Ellipsis;
    if (style.wraps || cuts) {
        format.maxWidth = box.x;
        // A text that does not wrap but may be cut is held to one line, which gives the layout a
        // limit to cut at.
        format.maxLines = style.wraps ? style.maxLines : 1;
    }
    if (style.overflow != Overflow::Spill) {
        // Ellipsis stops shrinking early and leaves the rest to the cut: from size 36 it goes no
        // lower than 28.8. Shrink may go down to 1.
        format.size = FittingFontSize(text, format, box, cuts ? style.size * ShrinkBeforeCut : 1);
    }
    return format;
}

// Only the last box is remembered, and the returned layout is overwritten when another box is
// asked for.
const TextLayout& Text::FitTo(Vec2 box) const {
    if (fittedBox != box) {
        fittedBox = box;
        TextFormat format = FormatFor(box);
        if (format.maxWidth != Unbounded && style.align == TextAlign::Center)
            format.maxWidth = BalancedWidth(text, format);
        // The block stays where its style puts it, but lines that are read from the right start there.
        const bool rightToLeft = text.starts_with(Utf8::Encode({&Bidi::RightToLeftMark, 1}));
        if (rightToLeft && style.align == TextAlign::Left) format.align = TextAlign::Right;
        // The quads were made from the old layout, so they go with it.
        layout = LayOutText(text, format);
        quads.reset();
    }
    return layout;
}

const TextLayout& Text::Fitted() const { return FitTo(CanvasRect::Of(GetObject()).Bounds().Size()); }

Vec2 Text::CaretPoint() const {
    const Rect bounds = CanvasRect::Of(GetObject()).Bounds();
    // BlockCorner refits the layout, so the caret is read only after it.
    const Vec2 corner = BlockCorner(bounds);
    return corner + layout.caret;
}

// The top left corner of the block. Spare space is negative for a block that is too big, so a
// centred one runs over both sides equally: 100 in a width of 80 starts 10 to the left.
Vec2 Text::BlockCorner(const Rect& bounds) const {
    const Vec2 spare = bounds.Size() - FitTo(bounds.Size()).size;
    const float lead = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Right ? 1 : 0.5f;
    return {bounds.min.x + spare.x * lead, bounds.max.y - spare.y * style.drop};
}

const std::vector<GlyphQuad>& Text::QuadsReaching(float ems) const {
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    // Quads point into the atlas, so they hold only for the generation they were made in. The
    // generation of the colour glyphs matters only to a text that has some.
    const bool stale =
        !quads || quads->generation != atlas.Generation() || quads->reach != ems ||
        (!quads->colour.empty() && quads->colourGeneration != ColourGlyphs::Instance().Generation());
    if (stale) {
        // Braces are evaluated from left to right, so the generation is read after the quads are
        // made and takes in any change made by that call.
        quads = Quads{atlas.Quads(layout, ems), atlas.Generation(), ems};
        const Fonts& fonts = Fonts::Instance();
        if (std::ranges::any_of(layout.glyphs,
                                [&](const PlacedGlyph& glyph) { return fonts.IsColour(glyph.id.face); })) {
            ColourGlyphs& colours = ColourGlyphs::Instance();
            quads->colour = colours.Quads(layout);
            quads->colourGeneration = colours.Generation();
        }
    }
    return quads->all;
}

void Text::Paint(Painter& painter, const Rect& bounds) const {
    if (text.empty() || color.a <= 0) return;
    // This call also fits the layout to the bounds; everything below reads it.
    const Vec2 corner = BlockCorner(bounds);
    const Rect block{{corner.x, corner.y - layout.size.y}, {corner.x + layout.size.x, corner.y}};
    // The area is grown by the furthest that a glow or outline can reach, so that it covers them
    // too.
    if (!painter.Begin({Brush::Ink::Glyphs}, block.Grown(layout.fontSize * GlyphSpread))) return;

    // Measured against the size asked for, so the outline shrinks with the text: width 3 at size
    // 36 is drawn 1.5 wide when the text is fitted at 18.
    const float outlineEms = std::min(outline.width / style.size, GlyphSpread);
    // All passes share one set of quads, so it has to reach as far as the widest of them.
    const auto& glyphs = QuadsReaching(glow.width > 0 ? GlyphSpread : outlineEms);
    const auto paint = [&](Vec3 field, const Halo* halo) {
        for (const GlyphQuad& glyph : glyphs) {
            const auto at = [&](Vec2 fraction) {
                const Vec2 point = corner + glm::mix(glyph.min, glyph.max, fraction);
                const Color tint =
                    halo ? halo->color.WithAlpha(halo->color.a * color.a) : ColorAt(point, block);
                return painter.Vertex(point, tint, glm::mix(glyph.uvMin, glyph.uvMax, fraction), field);
            };
            painter.Quad(at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1}));
        }
    };
    const float sharpness = GlyphSharpness(layout.fontSize / painter.PixelSize());
    // Painted from back to front: glow, outline, then the letters over both.
    if (glow.width > 0) paint(GlowField, &glow);
    if (outline.width > 0) paint(EdgeField(GlyphEdge(outlineEms), sharpness), &outline);
    paint(EdgeField(GlyphEdge(0), sharpness), nullptr);

    // Pictures such as emoji keep their own colours and fade with the text.
    if (quads->colour.empty() ||
        !painter.Begin({Brush::Ink::Picture, &ColourGlyphs::Instance().Texture()}, block))
        return;
    const Color tint = Color().WithAlpha(color.a);
    for (const GlyphQuad& glyph : quads->colour) {
        const auto at = [&](Vec2 fraction) {
            return painter.Vertex(corner + glm::mix(glyph.min, glyph.max, fraction), tint,
                                  glm::mix(glyph.uvMin, glyph.uvMax, fraction));
        };
        painter.Quad(at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1}));
    }
}

}  // namespace fivelane
