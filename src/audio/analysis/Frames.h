#pragma once

// The analysis counts time in frames: 1470 samples per channel, a thirtieth of a second at 44.1 kHz.

#include <iterator>
#include <map>

namespace fivelane {

/// Samples per channel from one frame to the next.
inline constexpr int frameSpacing = 1470;

/// The interleaved stereo values that one frame's spectrum is taken from.
inline constexpr int fftWindowSize = 4096;

/// Every clip is analysed at this rate, at which the frames and the thresholds were made.
inline constexpr int AnalysisRate = 44100;

/// A frame's spectrum is of the window that ends where the frame begins, so what it hears lies on average
/// half a window, 23 ms, before the frame's time.
inline constexpr int AnalysisLatencyMs = 1000 * fftWindowSize / 4 / AnalysisRate;

/// Seconds per frame.
inline float FrameLength(int frequency) { return 1 / (static_cast<float>(frequency) / frameSpacing); }

/// Results are handed out under this type, so that changing one does not compile.
template <class Key, class Value>
using ReadOnlyDictionary = const std::map<Key, Value>;

/// The first entry at or after `frame`, or else the last. Frame 0 and an empty value when there are none.
template <class T>
std::pair<int, T> NextEntry(const std::map<int, T>& byFrame, int frame) {
    if (byFrame.empty()) return {};
    const auto next = byFrame.lower_bound(frame);
    return next == byFrame.end() ? *byFrame.rbegin() : *next;
}

/// The entry before `NextEntry`'s, or else the first.
template <class T>
std::pair<int, T> PrevEntry(const std::map<int, T>& byFrame, int frame) {
    if (byFrame.empty()) return {};
    const auto next = byFrame.find(NextEntry(byFrame, frame).first);
    return next == byFrame.begin() ? *next : *std::prev(next);
}

}  // namespace fivelane
