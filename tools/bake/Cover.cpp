/*
 * Fills an SVG template with a song's two colours, its world's scenery, its emblem and a row of
 * bars drawn from its melody. CoverSvg gathers the values and formats them into Layout, and
 * MelodyBars supplies the path of the bars. The emblem is scaled by 0.66 and moved down by 9, so
 * one that is 100 units high ends at 75, above the bars, which reach up to 83.
 */
#include "bake/Cover.h"

#include <algorithm>
#include <span>

namespace fivelane::bake {
namespace {

// Everything is drawn in a square of 100 units.
constexpr std::string_view Layout = R"svg(
<svg xmlns="http://www.w3.org/2000/svg" width="320" height="320" viewBox="0 0 100 100">
  <linearGradient id="sky" x2="0.35" y2="1"><stop stop-color="{deep}"/><stop offset="1" stop-color="{bright}"/></linearGradient>
  <linearGradient id="face" x2="0" y2="1"><stop offset="0.35" stop-color="#fff"/><stop offset="1" stop-color="{bright}" stop-opacity="0.45"/></linearGradient>
  <filter id="glow" x="-40%" y="-40%" width="180%" height="180%"><feGaussianBlur stdDeviation="6"/></filter>
  <rect width="100" height="100" fill="url(#sky)"/>
  <path d="{scenery}" fill="#0B0720" fill-opacity="0.38" fill-rule="evenodd" stroke="#fff" stroke-opacity="0.28" stroke-width="0.5"/>
  <path d="{melody}" stroke="#fff" stroke-opacity="0.75" stroke-width="2.4" stroke-linecap="round"/>
  <g transform="translate(17 9) scale(0.66)" fill-rule="evenodd">
    <path d="{emblem}" fill="{bright}" filter="url(#glow)"/>
    <path d="{emblem}" fill="#0B0720" fill-opacity="0.5" transform="translate(2 3)"/>
    <path d="{emblem}" fill="#fff"/>
    <path d="{emblem}" fill="url(#face)"/>
  </g>
</svg>)svg";

// The names must match Worlds in Catalogue.cpp, since the sheet's 'world' is looked up in both.
// Shapes run past the 0 to 100 square, which keeps their outer outline out of sight. Under the
// even-odd rule, the tunnel's circles of radius 72, 60, 50 and 42 fill two rings: 72 to 60 and 50
// to 42.
constexpr Choice<std::string_view> Sceneries[] = {
    {"mountains", "M-1 101V66L12 54 24 68 34 62 50 78 66 60 76 68 90 50 101 62V101Z"},
    {"tunnel",
     "M-22 42a72 72 0 1 0 144 0a72 72 0 1 0-144 0M-10 42a60 60 0 1 0 120 0a60 60 0 1 0-120 0"
     "M0 42a50 50 0 1 0 100 0a50 50 0 1 0-100 0M8 42a42 42 0 1 0 84 0a42 42 0 1 0-84 0"},
    {"ice",
     "M-1 101V60L7 40 15 70 22 58 32 82 44 72 54 84 68 66 76 76 90 36 101 66V101ZM-1 20Q25 0 50 16T101 "
     "6V14Q75 32 50 22T-1 30Z"},
    {"city", "M-1 101V56H8V46H17V66H25V72H36V78H48V74H60V80H68V64H78V70H84V42H93V58H101V101Z"},
    {"skyway",
     "M-1 101V24L9 18V101ZM12 101V50L20 46V101ZM91 101V14L101 22V101ZM80 101V44L88 50V101ZM24 101L48 "
     "66H52L76 101Z"}};

/// The first notes of the melody as the bars of a level meter along the bottom.
std::string MelodyBars(const Score& score) {
    constexpr size_t Bars = 18;
    // A shorter melody gives fewer bars, but it needs at least one note, because minmax requires a
    // range that is not empty.
    const auto notes = std::span(score.melody).first(std::min(Bars, score.melody.size()));
    const auto [lowest, highest] = std::ranges::minmax(notes, {}, &Note::pitch);
    std::string path;
    // Eighteen bars set 5 apart from 7.5 end at 92.5, which centres the row.
    for (double x = 7.5; const Note& note : notes) {
        // Scales pitch to a height from 1 to 11: between 60 and 72, pitch 66 gives 1 + 10 * 6 / 12
        // = 6. The max keeps a melody on a single pitch from dividing by zero.
        const double height =
            1 + 10.0 * (note.pitch - lowest.pitch) / std::max(1, highest.pitch - lowest.pitch);
        path += fmt::format("M{} 94v-{:.1f}", x, height);
        x += 5;
    }
    return path;
}

}  // namespace

std::string CoverSvg(const Sheet& sheet, const Score& score) {
    const auto colors = sheet.Words("colors");
    if (colors.size() != 2) throw BakeError("'colors' needs a deep and a bright colour");
    // fmt reads braces in Layout as arguments, so a literal brace there has to be doubled.
    return fmt::format(fmt::runtime(Layout), fmt::arg("deep", colors[0]), fmt::arg("bright", colors[1]),
                       fmt::arg("scenery", Choose(sheet.Text("world"), Sceneries)),
                       fmt::arg("melody", MelodyBars(score)), fmt::arg("emblem", sheet.Text("emblem")));
}

}  // namespace fivelane::bake
