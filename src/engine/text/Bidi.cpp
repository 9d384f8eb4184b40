/*
 * Puts text with right-to-left letters into the order in which it is drawn, one line at a time.
 * Each line gets a leading mark that sets its direction; if it then holds anything right-to-left,
 * FriBidi reorders it and it is wrapped in override characters. The opening override also shows
 * that a line has been converted, so a second pass leaves it alone.
 */
#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>

#include "engine/text/Utf8.h"

namespace fivelane::Bidi {
namespace {

constexpr char32_t LeftToRightOverride = 0x202D;
constexpr char32_t EndOfOverride = 0x202C;
/// What FriBidi leaves in the place of a letter that a ligature swallowed.
constexpr char32_t LigatureFiller = 0xFEFF;

bool HasRightToLeft(std::u32string_view text) {
    return std::ranges::any_of(text,
                               [](char32_t c) { return FRIBIDI_IS_RTL(fribidi_get_bidi_type(c)) != 0; });
}

struct Reordered {
    std::u32string visual;
    std::vector<std::int8_t> levels;
};

Reordered Reorder(std::u32string_view paragraph) {
    const std::vector<FriBidiChar> logical(paragraph.begin(), paragraph.end());
    std::vector<FriBidiChar> visual(logical.size());
    std::vector<std::int8_t> levels(logical.size());
    // Leaves the direction to the first strong character, which is the mark that VisualParagraph
    // puts in front.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction,
                        visual.data(), nullptr, nullptr, levels.data()) == 0) {
        // FriBidi returns 0 on failure, and the text then stays in its logical order.
        visual = logical;
    }
    return {{visual.begin(), visual.end()}, std::move(levels)};
}

std::u32string VisualParagraph(std::u32string_view paragraph, char32_t mark) {
    if (paragraph.starts_with(LeftToRightOverride)) return std::u32string(paragraph);
    std::u32string marked(paragraph);
    if (!marked.starts_with(mark)) marked.insert(marked.begin(), mark);
    if (!HasRightToLeft(marked)) return marked;
    std::u32string visual = Reorder(marked).visual;
    std::erase(visual, LigatureFiller);
    return LeftToRightOverride + visual + EndOfOverride;
}

}  // namespace

std::string ToVisualOrder(std::string_view text, bool rightToLeft) {
    const std::u32string all = Utf8::Decode(text);
    std::u32string result;
    for (std::u32string_view rest = all;;) {
        // On the last line this is npos, and substr then takes all that is left. Text ending in a
        // line break still has an empty last paragraph, which gets its mark too.
        const auto end = rest.find(U'\n');
        result += VisualParagraph(rest.substr(0, end), rightToLeft ? RightToLeftMark : LeftToRightMark);
        if (end == rest.npos) return Utf8::Encode(result);
        result += U'\n';
        rest.remove_prefix(end + 1);
    }
}

// Reordering a right-to-left paragraph moves its leading mark to the end, just before the closing
// override. Those two characters are cut off before the search, so that the mark itself does not
// count as a right-to-left letter.
bool ReadsBackward(std::u32string_view paragraph) {
    return paragraph.starts_with(LeftToRightOverride) &&
           paragraph.ends_with(std::u32string{RightToLeftMark, EndOfOverride}) &&
           HasRightToLeft(paragraph.substr(0, paragraph.size() - 2));
}

std::vector<std::int8_t> Levels(std::u32string_view paragraph) {
    // Text with nothing right-to-left gets level 0 throughout, without a call to FriBidi.
    return HasRightToLeft(paragraph) ? Reorder(paragraph).levels : std::vector<std::int8_t>(paragraph.size());
}

}  // namespace fivelane::Bidi
