#pragma once

// The second step of layout: where a paragraph's lines end.

#include <span>
#include <vector>

#include "engine/text/Shaping.h"

namespace fivelane {

struct LineSpan {
    std::span<const Grapheme> graphemes;  ///< without the spaces at which the line was broken
    bool endsInsideWord = false;
};

/// Fills each line as far as `maxWidth` (in ems) allows. There is always at least one line.
std::vector<LineSpan> BreakLines(std::span<const Grapheme> graphemes, float maxWidth);

/// How many of the first graphemes fit in `maxWidth`.
std::size_t CountFitting(std::span<const Grapheme> graphemes, float maxWidth);

/// Without the spaces at the end.
std::span<const Grapheme> Trimmed(std::span<const Grapheme> graphemes);

}  // namespace fivelane
