/*
 * Finds the onsets of one band and an envelope through its loudness while frames arrive. Analyze
 * stores the newest level, then works on older frames: at frame 130 it takes the flux of 120,
 * tests 110 for an onset, and ranks and follows the envelope at 30. FindOnset fills the map and
 * the index list that Rank reads, and FollowEnvelope needs a curve that is already smoothed, so
 * frames must come in order with none left out.
 */
#include "audio/analysis/Analysis.h"

#include <algorithm>
#include <cmath>

#include "audio/analysis/DIYUtil.h"
#include "audio/analysis/Frames.h"
#include "platform/Log.h"

namespace fivelane {
namespace {

// How many frames each step trails the newest one by.
constexpr int FluxLag = 10;
// Must exceed FluxLag by at least thresholdWindowSize, since Threshold reads the flux up to 6
// frames past the one tested.
constexpr int OnsetLag = 20;
constexpr int RankLag = 100;

constexpr int SmoothingWindow = 10;

constexpr float thresholdMultiplier = 1.9f;
constexpr int thresholdWindowSize = 6;
constexpr float LowestThreshold = 3;
constexpr float HighestThreshold = 70;

constexpr int HighestRank = 5;
// An onset with no neighbour this near ranks high however weak it is.
constexpr int LonelyFrames = 25;

}  // namespace

const Onset* AnalysisData::GetOnset(int index) const {
    const auto found = onsets.find(index);
    return found == onsets.end() ? nullptr : &found->second;
}

Analysis::Analysis(const Band& band, int totalFrames) : totalFrames(totalFrames) {
    if (band.start < 0 || band.end >= fftWindowSize / 2 || band.start > band.end) {
        Log::Error(
            "Invalid range for analysis {}. Range must be within Spectrum (fftWindowSize/2 - 1) and start "
            "cannot come after end.",
            band.name);
    }
    constexpr int bins = fftWindowSize / 4 - 1;
    // The start is clamped first because it is the lower bound for the end. A reversed band is
    // logged and then becomes empty, so Measure still has a valid range.
    start = std::clamp(band.start, 0, bins);
    end = std::clamp(band.end, start, bins);

    const std::vector<float> zeros(totalFrames);
    analysisData = {band.name, zeros, zeros, zeros, zeros};
}

float Analysis::Measure(std::span<const float> spectrum) const {
    return DIYUtil::Sum(spectrum.subspan(start, end - start));
}

void Analysis::Analyze(float level, int frame) {
    std::vector<float>& magnitude = analysisData.magnitude;
    std::vector<float>& smooth = analysisData.magnitudeSmooth;
    if (frame == totalFrames - 1) troughs.latest = peaks.latest = frame;

    smooth[frame] = magnitude[frame] = level;

    const int fluxFrame = std::max(frame - FluxLag, 0);
    analysisData.flux[fluxFrame] = magnitude[fluxFrame] - magnitude[std::max(fluxFrame - 1, 0)];
    FindOnset(frame - OnsetLag);
    Rank(frame - RankLag);

    // Nine passes of smoothing follow one another down the curve. Only the first three touch frame 0.
    for (int pass = 1; pass <= 9; ++pass) {
        // Pass 1 works 10 frames back and pass 9 works 90 back, so a frame gets its passes in
        // order and has had them all when the envelope reaches it.
        DIYUtil::Smooth(smooth, std::max(frame - pass * SmoothingWindow, pass <= 3 ? 0 : 1), SmoothingWindow);
    }
    FollowEnvelope(std::max(frame - RankLag, 1));
}

void Analysis::FindOnset(int frame) {
    if (frame < 1) return;
    const std::vector<float>& flux = analysisData.flux;
    if (flux[frame] > flux[frame + 1] && flux[frame] > flux[frame - 1] && flux[frame] > Threshold(frame)) {
        analysisData.onsets[frame] = {frame, flux[frame]};
        // Frames are tested in rising order, which keeps this list sorted for the binary search in
        // Rank.
        onsetIndices.push_back(frame);
    }
}

float Analysis::Threshold(int frame) const {
    const int first = std::max(frame - thresholdWindowSize, 0);
    const int last = std::min(frame + thresholdWindowSize, totalFrames - 1);
    float sum = 0;
    for (int k = first; k <= last; ++k) sum += std::abs(analysisData.flux[k]);
    const float threshold = sum / static_cast<float>(last - first) * thresholdMultiplier;
    // In a quiet stretch the flux must still pass 3, and in a loud one no more than 70 is asked of
    // it.
    return std::clamp(threshold, LowestThreshold, HighestThreshold);
}

void Analysis::Rank(int frame) {
    const auto found = analysisData.onsets.find(frame);
    if (found == analysisData.onsets.end()) return;
    Onset& onset = found->second;

    const auto place = std::ranges::lower_bound(onsetIndices, frame) - onsetIndices.begin();
    // Counting down lets nearer pairs overwrite farther ones. An onset stronger than both onsets
    // one place away ends with 5, whatever the earlier rounds gave; one that beats just the pair
    // three places away gets 3.
    for (int distance = HighestRank; distance >= 1; --distance) {
        if (place - distance <= 0 || place + distance >= std::ssize(onsetIndices)) continue;
        const int before = onsetIndices[place - distance];
        const int after = onsetIndices[place + distance];
        const bool strongest = onset.strength > std::max(analysisData.flux[before], analysisData.flux[after]);
        const bool lonely = before < frame - LonelyFrames && after > frame + LonelyFrames;
        if (strongest || lonely) onset.rank = HighestRank + 1 - distance;
    }
}

void Analysis::FollowEnvelope(int frame) {
    if (frame + 1 >= totalFrames) return;
    const std::vector<float>& smooth = analysisData.magnitudeSmooth;
    const auto [lower, higher] = std::minmax(smooth[frame - 1], smooth[frame + 1]);

    if (smooth[frame] < lower) troughs.Add(frame);
    // Two different frames are needed, or lineThrough would divide by zero. Once a peak follows
    // the latest trough, the stretch from the peak before it to that trough has known turns on
    // both sides.
    if (troughs.latest != troughs.earlier && troughs.latest < peaks.latest) {
        FillEnvelope(peaks.earlier, troughs.latest);
    }
    if (smooth[frame] > higher) peaks.Add(frame);
    if (peaks.latest != peaks.earlier && troughs.latest > peaks.latest) {
        FillEnvelope(troughs.earlier, peaks.latest);
    }
}

void Analysis::FillEnvelope(int first, int limit) {
    const std::vector<float>& smooth = analysisData.magnitudeSmooth;
    const auto lineThrough = [&](Turns turns, int frame) {
        const float slope =
            (smooth[turns.latest] - smooth[turns.earlier]) / static_cast<float>(turns.latest - turns.earlier);
        return smooth[turns.earlier] + slope * static_cast<float>(frame - turns.earlier);
    };
    // With troughs of 2 and 4 at frames 10 and 30, and peaks of 10 and 12 at 20 and 40, frames 20
    // to 29 are filled. Frame 25 gets the middle of 3.5 and 10.5, which is 7.
    for (int frame = first; frame < limit; ++frame) {
        analysisData.magnitudeAvg[frame] = 0.5f * (lineThrough(troughs, frame) + lineThrough(peaks, frame));
    }
}

}  // namespace fivelane
