#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <string_view>

#include "engine/text/Utf8.h"

namespace fivelane {
namespace {

/// Lets a text fit the very width it was measured at, whatever the rounding.
constexpr float Slack = 0.002f;

constexpr std::u32string_view NeverFirst =
    U"、。，．：；！？）」』】》〉・ー…々ぁぃぅぇぉっゃゅょァィゥェォッャュョ”’,.:;!?)%";
constexpr std::u32string_view NeverLast = U"（「『【《〈“‘(";

/// Thai has no spaces between words; its texts mark them with the zero-width space.
bool IsSpace(char32_t c) { return c == U' ' || c == 0x200B || c == 0x3000; }

bool IsChineseOrJapanese(char32_t c) {
    return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF9F) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(before) || IsSpace(after)) return true;
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) return false;
    return before == U'-' || IsChineseOrJapanese(before) || IsChineseOrJapanese(after);
}

/// Where the first line of `rest` ends; `rest` is too wide for one.
LineSpan FirstLine(std::span<const Grapheme> rest, std::size_t fitting) {
    for (std::size_t end = fitting; end > 0; --end) {
        if (MayBreakBetween(rest[end - 1].base, rest[end].base)) return {rest.first(end)};
    }
    return {rest.first(fitting), true};
}

/// A line takes at least one visible grapheme, however narrow it is.
std::size_t LeastLine(std::span<const Grapheme> rest) {
    const auto visible =
        std::ranges::find_if(rest, [](const Grapheme& g) { return !Utf8::IsInvisible(g.base); });
    const auto next = std::find_if(visible + (visible != rest.end()), rest.end(),
                                   [](const Grapheme& g) { return !Utf8::IsInvisible(g.base); });
    return static_cast<std::size_t>(next - rest.begin());
}

}  // namespace

std::size_t CountFitting(std::span<const Grapheme> graphemes, float maxWidth) {
    float width = 0;
    const auto over = std::ranges::find_if(graphemes, [&](const Grapheme& grapheme) {
        width += grapheme.width;
        return width > maxWidth + Slack;
    });
    return static_cast<std::size_t>(over - graphemes.begin());
}

std::span<const Grapheme> Trimmed(std::span<const Grapheme> graphemes) {
    while (!graphemes.empty() && IsSpace(graphemes.back().base))
        graphemes = graphemes.first(graphemes.size() - 1);
    return graphemes;
}

std::vector<LineSpan> BreakLines(std::span<const Grapheme> rest, float maxWidth) {
    std::vector<LineSpan> lines;
    do {
        const std::size_t fitting = std::max(CountFitting(rest, maxWidth), LeastLine(rest));
        if (fitting == rest.size()) {
            lines.push_back({rest});
            break;
        }
        const LineSpan line = FirstLine(rest, fitting);
        lines.push_back({Trimmed(line.graphemes), line.endsInsideWord});
        rest = rest.subspan(line.graphemes.size());
        while (!rest.empty() && IsSpace(rest.front().base)) rest = rest.subspan(1);
    } while (!rest.empty());
    return lines;
}

}  // namespace fivelane
