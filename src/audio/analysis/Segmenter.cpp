/*
 * Follows the slope of a band's envelope and records a change when a large enough ramp levels out.
 * Each call compares its slope with the one kept from the call before, so frames must come in
 * order.
 */
#include "audio/analysis/Segmenter.h"

#include <cmath>
#include <utility>

namespace fivelane {
namespace {

constexpr float LevelSlope = 0.04f;
// A ramp that turns straight back is more likely a swell than a new section, and must be larger.
constexpr float LeastSwellSize = 22;
constexpr float SizePerFrame = 0.1f;

int SteepestFrame(std::span<const float> curve, int start, int end, float direction) {
    int steepest = start;
    float steepestSlope = 0;
    for (int frame = start; frame < end; ++frame) {
        const float slope = direction * (curve[frame + 1] - curve[frame]);
        if (slope <= steepestSlope) continue;
        steepestSlope = slope;
        steepest = frame;
    }
    return steepest;
}

}  // namespace

void Segmenter::DetectChanges(const AnalysisData& band, int frame) {
    const float dif = band.magnitudeAvg[frame + 1] - band.magnitudeAvg[frame];
    Follow(increase, band, frame, dif);
    Follow(decrease, band, frame, dif);
    lastDif = dif;
}

void Segmenter::Follow(Ramp& ramp, const AnalysisData& band, int frame, float dif) {
    const float slope = ramp.direction * dif;
    const float lastSlope = ramp.direction * lastDif;
    // Only crossing the threshold opens a ramp; one already under way keeps its first frame.
    if (!ramp.start && slope >= ramp.openingSlope && lastSlope < ramp.openingSlope) ramp.start = frame;

    const bool levelsOut = slope < LevelSlope && lastSlope > LevelSlope;
    if (!ramp.start || !levelsOut) return;
    // The start is cleared even if the ramp proves too small, so the next one begins afresh.
    const int start = *std::exchange(ramp.start, std::nullopt);

    const float height = band.magnitudeAvg[frame] - band.magnitudeAvg[start];
    const float width = static_cast<float>(frame - start) * SizePerFrame;
    const float leastSize = slope <= -LevelSlope ? LeastSwellSize : ramp.leastSize;
    // Height and duration count together: a rise of 9 over 80 frames has a size of about 12.04,
    // just over the 12 needed.
    if (std::sqrt(height * height + width * width) > leastSize) {
        const int steepest = SteepestFrame(band.magnitudeSmooth, start, frame, ramp.direction);
        // The change is dated back to the steepest frame, but takes the level reached at the end.
        _changes[steepest] = ramp.direction * band.magnitudeAvg[frame];
    }
}

}  // namespace fivelane
