/*
 * Turns windows of samples into magnitudes, and smooths or stretches the curves made from such
 * values. `Spectrum` keeps one transform and one result array, so each call overwrites the result
 * of the last.
 */
#include "audio/analysis/DIYUtil.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace fivelane::DIYUtil {
namespace {

// The onset thresholds are tuned for a signal this much louder than the file's.
constexpr float InputGain = 1.4f;

}  // namespace

void SpectrumMagnitude(std::span<const float> packed, std::span<float> magnitude) {
    for (size_t m = 0; m < magnitude.size(); ++m) {
        // The first two packed values are DC and Nyquist, so bin 1 starts at index 2.
        const float real = packed[2 * m + 2];
        const float imaginary = packed[2 * m + 3];
        magnitude[m] = std::sqrt(real * real + imaginary * imaginary);
    }
}

float Sum(std::span<const float> values) { return std::accumulate(values.begin(), values.end(), 0.0f); }

void Smooth(std::span<float> values, int index, int window) {
    const int count = static_cast<int>(values.size());
    if (index >= count) return;
    // With a window of 10 at index 3, the values 1 to 7 are summed and divided by 10, which pulls
    // the edges towards 0.
    const int first = std::max(index - window / 2, 1);
    const int end = std::min(index + window / 2, count);
    values[index] = Sum(values.subspan(first, end - first)) / static_cast<float>(window);
}

std::vector<float> StretchArray(std::span<const float> values, int factor) {
    std::vector<float> stretched(values.size() * factor);
    // The values 2 and 6 with a factor of 4 give 2, 3, 4, 5 and then four zeros.
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        for (int step = 0; step < factor; ++step) {
            const float along = static_cast<float>(step) / static_cast<float>(factor);
            stretched[i * factor + step] = values[i] + along * (values[i + 1] - values[i]);
        }
    }
    return stretched;
}

// A window of 4096 stereo values makes a transform of 2048, whose bins 1 to 1023 are kept.
Spectrum::Spectrum(size_t windowSize) : fft(windowSize / 2), magnitude(windowSize / 4 - 1) {}

std::span<const float> Spectrum::GetSpectrum(std::span<const float> mono) {
    fft.Magnitudes(mono, InputGain, magnitude);
    return magnitude;
}

}  // namespace fivelane::DIYUtil
