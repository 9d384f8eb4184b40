#include "engine/text/TextLayout.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/text/Bidi.h"
#include "engine/text/Fonts.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Shaping.h"
#include "engine/text/Utf8.h"

namespace fivelane {
namespace {

constexpr float CapHeight = 0.727f;  // of Inter, in ems
constexpr char32_t Ellipsis = U'…';

/// Glyphs from left to right, in ems.
struct Line {
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
    bool rightToLeft = false;
};

/// Rule L2 of the bidirectional algorithm: from the highest level down, reverse every stretch at or above it.
void PutInVisualOrder(std::vector<ShapedGlyph>& glyphs) {
    if (glyphs.empty()) return;
    for (int level = std::ranges::max(glyphs, {}, &ShapedGlyph::level).level; level > 0; --level) {
        const auto inside = [level](const ShapedGlyph& glyph) { return glyph.level >= level; };
        for (auto end = glyphs.begin(); end != glyphs.end();) {
            const auto begin = std::find_if(end, glyphs.end(), inside);
            end = std::find_if_not(begin, glyphs.end(), inside);
            std::reverse(begin, end);
        }
    }
}

/// The code point positions that `graphemes` cover, whichever way they run.
std::pair<std::size_t, std::size_t> Extent(std::span<const Grapheme> graphemes) {
    if (graphemes.empty()) return {0, 0};
    return {std::min(graphemes.front().begin, graphemes.back().begin),
            std::max(graphemes.front().end, graphemes.back().end)};
}

Line MakeLine(const ShapedParagraph& paragraph, std::span<const Grapheme> graphemes) {
    const auto [begin, end] = Extent(graphemes);
    Line line{.rightToLeft = paragraph.rightToLeft};
    for (const ShapedGlyph& glyph : paragraph.glyphs) {
        if (glyph.source < begin || glyph.source >= end) continue;
        line.glyphs.push_back(glyph);
        line.width += glyph.advance;
    }
    PutInVisualOrder(line.glyphs);
    return line;
}

/// As much of `rest` as fits, with an ellipsis on the side where reading stops, followed by the last
/// `format.keptEnd` graphemes of the paragraph in either direction of text. What gives way is the start.
/// The start keeps at least a quarter of the line, so that the name is still read; where the end is wider
/// than the rest, only as much of it as fits follows the ellipsis: its own start goes, its last letters stay.
Line MakeCutLine(const ShapedParagraph& paragraph, std::span<const Grapheme> rest, const TextFormat& format) {
    constexpr float StartShare = 0.25f;
    const ShapedParagraph ellipsis = Shape({Ellipsis}, format);
    const float ellipsisWidth = ellipsis.graphemes.front().width;
    const bool onLeft = paragraph.rightToLeft || Bidi::ReadsBackward(paragraph.text);
    float room = format.maxWidth / format.size - ellipsisWidth;
    // The direction marks around a text in visual order are no part of its end.
    std::size_t unseen = 0;
    while (unseen < rest.size() && Utf8::IsInvisible(rest[rest.size() - 1 - unseen].base)) ++unseen;
    std::span<const Grapheme> end =
        rest.last(std::min<std::size_t>(format.keptEnd + (format.keptEnd > 0 ? unseen : 0), rest.size()));
    float endWidth = 0, startWidth = 0;
    for (const Grapheme& grapheme : end) endWidth += grapheme.width;
    for (const Grapheme& grapheme : rest.first(rest.size() - end.size())) startWidth += grapheme.width;
    const float endRoom = room - std::min(startWidth, room * StartShare);
    while (!end.empty() && endWidth > endRoom) {
        endWidth -= end.front().width;
        end = end.subspan(1);
    }
    room -= endWidth;

    const std::size_t kept = CountFitting(rest.first(rest.size() - end.size()), room);
    const Line start = MakeLine(paragraph, Trimmed(rest.first(kept)));
    const Line last = MakeLine(paragraph, end);
    // From the left: the start, the ellipsis and the end, or the other way round in a text read from the
    // right.
    Line line{.rightToLeft = paragraph.rightToLeft};
    for (const auto* part : onLeft ? std::array{&last.glyphs, &ellipsis.glyphs, &start.glyphs}
                                   : std::array{&start.glyphs, &ellipsis.glyphs, &last.glyphs})
        line.glyphs.insert(line.glyphs.end(), part->begin(), part->end());
    line.width = start.width + ellipsisWidth + last.width;
    return line;
}

std::vector<Line> MakeLines(std::u32string_view rest, const TextFormat& format, TextLayout& layout) {
    std::vector<Line> lines;
    for (bool more = true; more;) {
        const auto end = rest.find(U'\n');
        more = end != rest.npos;
        ShapedParagraph paragraph = Shape(std::u32string(rest.substr(0, end)), format);
        if (more) rest.remove_prefix(end + 1);
        if (Bidi::ReadsBackward(paragraph.text)) std::ranges::reverse(paragraph.graphemes);

        const std::span<const Grapheme> all = paragraph.graphemes;
        const auto spans = BreakLines(all, format.maxWidth / format.size);
        for (const LineSpan& span : spans) {
            const bool lastAllowed = std::ssize(lines) + 1 == format.maxLines;
            if (lastAllowed && (more || &span != &spans.back())) {
                lines.push_back(
                    MakeCutLine(paragraph, {span.graphemes.data(), all.data() + all.size()}, format));
                layout.truncated = true;
                return lines;
            }
            lines.push_back(MakeLine(paragraph, span.graphemes));
            layout.brokeWord |= span.endsInsideWord;
        }
    }
    return lines;
}

float ShareOnTheLeft(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format) {
    TextLayout layout{.fontSize = format.size};
    if (format.size <= 0) return layout;
    const std::vector<Line> lines = MakeLines(Utf8::Decode(text), format, layout);
    const float width = std::ranges::max_element(lines, {}, &Line::width)->width;

    float middle = -LineHeight / 2;
    for (const Line& line : lines) {
        const float left = (width - line.width) * ShareOnTheLeft(format.align);
        Vec2 pen{left, middle - CapHeight / 2};
        for (const ShapedGlyph& glyph : line.glyphs) {
            layout.glyphs.push_back({glyph.id, (pen + glyph.offset) * format.size});
            pen.x += glyph.advance;
        }
        layout.caret = Vec2{line.rightToLeft ? left : pen.x, middle} * format.size;
        layout.size = Vec2{width, LineHeight / 2 - middle} * format.size;
        middle -= LineHeight * format.lineSpacing;
    }
    layout.lineCount = static_cast<int>(lines.size());
    return layout;
}

float FittingFontSize(std::string_view text, const TextFormat& format, Vec2 box, float minSize) {
    constexpr float Slack = 0.1f;
    const auto fits = [&](float size) {
        TextFormat trial = format;
        trial.size = size;
        const TextLayout layout = LayOutText(text, trial);
        return !layout.brokeWord && !layout.truncated && layout.size.x <= box.x + Slack &&
               layout.size.y <= box.y + Slack;
    };
    if (format.size <= minSize || fits(format.size)) return format.size;

    float fitting = std::floor(minSize), tooLarge = std::ceil(format.size);
    while (tooLarge - fitting > 1) {
        const float size = std::floor((fitting + tooLarge) / 2);
        (fits(size) ? fitting : tooLarge) = size;
    }
    return std::max(fitting, minSize);
}

}  // namespace fivelane
