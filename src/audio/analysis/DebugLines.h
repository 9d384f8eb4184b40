#pragma once

// An analysis as a graph, for developers: x is frames from `firstFrame`, y is the value.

#include <vector>

#include "audio/analysis/DIYSongData.h"
#include "engine/Color.h"
#include "engine/render/Mesh.h"

namespace fivelane {

struct DebugLine {
    Vec2 from;
    Vec2 to;
    Color color;
};

/// Collects the lines of a stretch of frames.
class DebugLines {
public:
    explicit DebugLines(int firstFrame, int frames = 300) : first(firstFrame), end(firstFrame + frames) {}

    /// The four curves, and a mark at each onset that is as tall as its rank.
    DebugLines& DrawDebugLines(const AnalysisData& band);
    DebugLines& DrawDebugLines(const BeatTracker& tracker);
    DebugLines& DrawDebugLines(const Segmenter& segmenter);
    /// All the bands, one above the other, with the beats.
    DebugLines& DrawDebugLines(const DIYSongData& song);

    DebugLines& DrawCurve(std::span<const float> values, Color color);
    DebugLines& DrawOnsets(const AnalysisData& band);

    /// Flat strips in x and y.
    MeshPtr ToMesh() const;

    std::vector<DebugLine> lines;

private:
    void DrawMark(int frame, float height, Color color);

    int first;
    int end;
    float baseline = 0;
};

}  // namespace fivelane
