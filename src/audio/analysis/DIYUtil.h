#pragma once

// The signal arithmetic of the analysis. Sums run from first to last in single precision: a change of
// order can move an onset, and with it a player's chart.

#include <span>
#include <vector>

#include "audio/analysis/RealFFT.h"

namespace fivelane::DIYUtil {

/// The magnitudes of a packed transform, without DC and Nyquist: value m belongs to bin m + 1.
void SpectrumMagnitude(std::span<const float> packed, std::span<float> magnitude);

float Sum(std::span<const float> values);

/// Replaces `values[index]` by the mean of the `window` values around it. The first value never counts,
/// and the divisor stays `window` at the edges.
void Smooth(std::span<float> values, int index, int window);

/// `factor` values for each one given, on straight lines between them. The last `factor` are 0.
std::vector<float> StretchArray(std::span<const float> values, int factor);

/// Takes the spectra of windows of one size, reusing its work arrays. One for each thread.
class Spectrum {
public:
    /// `windowSize` counts interleaved stereo values: the transforms are of half as many mono ones.
    explicit Spectrum(size_t windowSize);

    /// `windowSize` / 4 - 1 magnitudes of `windowSize` / 2 samples of the mean of the two channels, valid
    /// until the next call.
    std::span<const float> GetSpectrum(std::span<const float> mono);

private:
    RealFFT fft;
    std::vector<float> magnitude;
};

}  // namespace fivelane::DIYUtil
