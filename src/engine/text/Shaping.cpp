/*
 * Turns one paragraph into HarfBuzz glyphs and measures its graphemes. Shape takes the embedding
 * levels from Bidi, cuts the text into graphemes, gathers them into runs while choosing a face for
 * each, and shapes the runs in the order of the text. Levels, grapheme bounds and glyph sources
 * are all code point positions in the same string, so a step may overwrite a character but must
 * not insert or remove one.
 */
#include "engine/text/Shaping.h"

#include <hb.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/text/Bidi.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

namespace fivelane {
namespace {

/// A stretch with one face, direction and script, which is what HarfBuzz shapes at a time.
struct Run {
    std::size_t begin = 0, end = 0;
    std::uint16_t face = 0;
    std::int8_t level = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
};

std::vector<Grapheme> SplitIntoGraphemes(std::u32string_view text) {
    std::vector<Grapheme> graphemes;
    const std::vector<bool> starts = Utf8::GraphemeStarts(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // GraphemeStarts marks position 0 as a start, so `back()` below has a grapheme to extend
        // even on the first pass.
        if (starts[i]) graphemes.push_back({.begin = i, .base = text[i]});
        graphemes.back().end = i + 1;
    }
    return graphemes;
}

/// Finds the face for a grapheme. What cannot be drawn is overwritten, keeping every position as it was.
std::uint16_t ChooseFace(std::u32string& text, const Grapheme& grapheme, FontStyle style) {
    constexpr char32_t Nothing = 0x2060;
    Fonts& fonts = Fonts::Instance();
    const std::u32string_view whole(&text[grapheme.begin], grapheme.end - grapheme.begin);
    if (const auto face = fonts.FaceFor(whole, style)) return *face;

    // `whole` is a view of `text`, so the later look-ups see what was overwritten here. First the
    // marks give way to a filler that shaping removes, leaving the base alone; if that has no face
    // either, the base becomes the replacement mark.
    std::fill_n(&text[grapheme.begin] + 1, whole.size() - 1, Nothing);
    if (const auto face = fonts.FaceFor(whole, style)) return *face;

    fonts.ReportMissing(grapheme.base);
    text[grapheme.begin] = Utf8::Replacement;
    return fonts.FaceFor(whole, style).value_or(0);
}

// Invisible graphemes are left out of runs, so `end` and `begin` differ across one and a new run
// starts there. Common characters join either side: "a1b" stays one run, while a Latin letter next
// to a Cyrillic one splits.
bool Extends(const Run& run, const Run& next) {
    const bool sameScript =
        run.script == next.script || run.script == HB_SCRIPT_COMMON || next.script == HB_SCRIPT_COMMON;
    return run.end == next.begin && run.face == next.face && run.level == next.level && sameScript;
}

std::vector<Run> SplitIntoRuns(ShapedParagraph& paragraph, const std::vector<std::int8_t>& levels,
                               FontStyle style) {
    std::vector<Run> runs;
    for (const Grapheme& grapheme : paragraph.graphemes) {
        if (Utf8::IsInvisible(grapheme.base)) continue;
        // Braced initialisers are evaluated from left to right, so ChooseFace has already
        // overwritten what it must when the script is read from the text.
        const Run next{grapheme.begin, grapheme.end, ChooseFace(paragraph.text, grapheme, style),
                       levels[grapheme.begin],
                       hb_unicode_script(hb_unicode_funcs_get_default(), paragraph.text[grapheme.begin])};
        if (runs.empty() || !Extends(runs.back(), next)) runs.push_back(next);
        runs.back().end = next.end;
        // A run that opens with common characters, such as a bracket, takes the script of the
        // first letter that follows.
        if (next.script != HB_SCRIPT_COMMON) runs.back().script = next.script;
    }
    return runs;
}

void ShapeRun(ShapedParagraph& paragraph, const Run& run, const TextFormat& format) {
    Fonts& fonts = Fonts::Instance();
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> owner(hb_buffer_create(),
                                                                           hb_buffer_destroy);
    hb_buffer_t* buffer = owner.get();
    const std::vector<std::uint32_t> text(&paragraph.text[run.begin], &paragraph.text[run.end]);
    const bool backward = run.level % 2 != 0;
    // Clusters count from the start of this buffer, which is why `run.begin` is added to them
    // below.
    hb_buffer_add_utf32(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, backward ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, run.script);
    hb_buffer_set_language(buffer, hb_language_from_string(fonts.language.c_str(), -1));
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);

    const hb_feature_t tabular{HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(fonts.Shaper(run.face), buffer, &tabular, format.tabularDigits ? 1 : 0);
    // HarfBuzz returns a right-to-left run in visual order; reversing it restores the order of the
    // text.
    if (backward) hb_buffer_reverse(buffer);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const auto ems = [](hb_position_t units) { return static_cast<float>(units) / Fonts::UnitsPerEm; };
    for (unsigned i = 0; i < count; ++i) {
        paragraph.glyphs.push_back({{run.face, static_cast<std::uint16_t>(glyphs[i].codepoint)},
                                    run.begin + glyphs[i].cluster,
                                    ems(places[i].x_advance),
                                    {ems(places[i].x_offset), ems(places[i].y_offset)},
                                    run.level});
    }
}

}  // namespace

ShapedParagraph Shape(std::u32string text, const TextFormat& format) {
    // Must come before the runs are made: a tab is a control, so it would be skipped as invisible
    // and take no width.
    std::ranges::replace(text, U'\t', U' ');
    const std::vector<std::int8_t> levels = Bidi::Levels(text);
    ShapedParagraph paragraph{.text = std::move(text),
                              .rightToLeft = !levels.empty() && levels.front() % 2 != 0};
    paragraph.graphemes = SplitIntoGraphemes(paragraph.text);
    for (const Run& run : SplitIntoRuns(paragraph, levels, format.font)) ShapeRun(paragraph, run, format);

    for (const ShapedGlyph& glyph : paragraph.glyphs) {
        // Finds the first grapheme that ends after the glyph's source. With ends 1, 3 and 4,
        // source 1 gives the second. A ligature's whole advance goes to the grapheme of its first
        // code point.
        std::ranges::upper_bound(paragraph.graphemes, glyph.source, {}, &Grapheme::end)->width +=
            glyph.advance;
    }
    return paragraph;
}

}  // namespace fivelane
