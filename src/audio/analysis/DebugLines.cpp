/*
 * Turns an analysis into coloured line segments and those into a mesh. The drawing calls append to
 * `lines` and return the object, so that they can be chained. They leave out what lies outside the
 * stretch of frames, and add `baseline` to every height, which is how the bands of a song are
 * stacked.
 */
#include "audio/analysis/DebugLines.h"

#include <algorithm>

#include "engine/render/MeshBuilder.h"

namespace fivelane {
namespace {

constexpr Color MagnitudeColor{1, 1, 1};
constexpr Color SmoothColor{1, 0, 0};
constexpr Color EnvelopeColor{0, 1, 0};
constexpr Color FluxColor{0.3f, 0.3f, 1};
constexpr Color OnsetColor{1, 1, 0};
constexpr Color BeatColor{0, 1, 1};
constexpr Color ChangeColor{1, 0, 1};

constexpr float MarkHeight = 10;
constexpr float BandSpacing = 100;
constexpr float HalfThickness = 0.15f;

}  // namespace

DebugLines& DebugLines::DrawCurve(std::span<const float> values, Color color) {
    const auto pointAt = [&](int frame) { return Vec2(frame - first, baseline + values[frame]); };
    // Each segment also needs the value after its frame, so the last value only ends a line.
    for (int frame = std::max(first, 0); frame < end && frame + 1 < std::ssize(values); ++frame) {
        lines.push_back({pointAt(frame), pointAt(frame + 1), color});
    }
    return *this;
}

void DebugLines::DrawMark(int frame, float height, Color color) {
    if (frame < first || frame >= end) return;
    lines.push_back({Vec2(frame - first, baseline), Vec2(frame - first, baseline + height), color});
}

DebugLines& DebugLines::DrawOnsets(const AnalysisData& band) {
    for (const auto& [frame, onset] : band.onsets) {
        // The added 1 keeps rank 0 visible, with a mark of 10; rank 2 gets 30.
        DrawMark(frame, static_cast<float>(onset.rank + 1) * MarkHeight, OnsetColor);
    }
    return *this;
}

DebugLines& DebugLines::DrawDebugLines(const AnalysisData& band) {
    DrawCurve(band.magnitude, MagnitudeColor).DrawCurve(band.magnitudeSmooth, SmoothColor);
    return DrawCurve(band.magnitudeAvg, EnvelopeColor).DrawCurve(band.flux, FluxColor).DrawOnsets(band);
}

DebugLines& DebugLines::DrawDebugLines(const BeatTracker& tracker) {
    for (const auto& [frame, beat] : tracker.beats()) DrawMark(frame, -MarkHeight, BeatColor);
    return *this;
}

DebugLines& DebugLines::DrawDebugLines(const Segmenter& segmenter) {
    // The level is negative for a fall, so that mark points down.
    for (const auto& [frame, level] : segmenter.changes()) DrawMark(frame, level, ChangeColor);
    return *this;
}

DebugLines& DebugLines::DrawDebugLines(const DIYSongData& song) {
    for (const AnalysisData& band : song.analyses) {
        DrawDebugLines(band);
        baseline += BandSpacing;
    }
    // Without this the beats, and whatever is drawn next, would stand above the last band: at 400
    // after four bands.
    baseline = 0;
    return DrawDebugLines(song.beatTracker);
}

MeshPtr DebugLines::ToMesh() const {
    MeshBuilder builder;
    for (const auto& [from, to, color] : lines) {
        // A change to level 0 gives a line without length, which cannot be normalised.
        if (from == to) continue;
        // The line's direction turned by a right angle; going half the thickness to either side
        // makes a strip 0.3 wide.
        const Vec2 side = glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * HalfThickness;
        builder.Paint(color).Quad({from - side, 0}, {from + side, 0}, {to + side, 0}, {to - side, 0});
    }
    return builder.Build();
}

}  // namespace fivelane
