#include "audio/analysis/BeatSearch.h"

#include <algorithm>
#include <vector>

#include "audio/analysis/DIYUtil.h"

namespace fivelane {
namespace {

constexpr int Steps = (BeatSearch::SignalFrames - 2 * BeatSearch::Margin) * BeatSearch::StepsPerFrame;

// Lags, gaps and beats are distances in quarter frames. At 44.1 kHz a beat of 45 is 160 bpm, of 90 is 80.
constexpr int Lags = 600;
constexpr int ShortestLag = 40;
constexpr int LongestLag = 594;
constexpr int ShortestBeat = 45;
constexpr int LongestBeat = 90;
constexpr int LongestGap = 179;
constexpr int Phases = 100;

// A length with this many votes is established, and only a clearer peak may challenge it.
constexpr float EstablishedVotes = 7;
constexpr float MostVotes = 15;
constexpr float OpenPeakScore = 0.25f;
constexpr float EstablishedPeakScore = 0.425f;
constexpr float EchoScore = 0.75f;

using Repetitions = std::array<float, Lags>;
using Gaps = std::array<float, LongestGap + 1>;

/// The index from `first` to `last` with the highest score, the first of equals.
int Best(std::span<const float> scores, int first, int last) {
    return static_cast<int>(std::max_element(&scores[first], &scores[last] + 1) - scores.data());
}

bool IsLocalMaximum(std::span<const float> scores, int at) {
    return scores[at] > scores[at - 1] && scores[at] > scores[at + 1];
}

int DoubledToAtLeast(int distance, int least) {
    while (distance < least) distance *= 2;
    return distance;
}

/// The same rhythm at a tempo that is between the shortest and the longest beat.
int FoldToBeat(int distance) {
    distance = DoubledToAtLeast(distance, ShortestBeat);
    while (distance > LongestBeat) distance /= 2;
    return distance;
}

std::vector<float> Prepare(BeatSearch::Signal& signal) {
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < BeatSearch::SignalFrames; ++i) DIYUtil::Smooth(signal, i, 4);
    }
    const auto inner = std::span(signal).subspan(BeatSearch::Margin, signal.size() - 2 * BeatSearch::Margin);
    return DIYUtil::StretchArray(inner, BeatSearch::StepsPerFrame);
}

/// The signal's autocorrelation. A block of lags is summed side by side, which vectorises without
/// changing the order of any one sum.
[[gnu::always_inline]] inline Repetitions SumRepetitions(std::span<const float> signal) {
    constexpr int block = 40;
    static_assert(Lags % block == 0);
    std::array<float, Steps + block> padded{};
    std::ranges::copy(signal, padded.begin());

    Repetitions scores;
    for (int first = 0; first < Lags; first += block) {
        std::array<float, block> sums{};
        for (int i = 0; i < Steps - first; ++i) {
            const float* shifted = &padded[i + first];
#pragma GCC unroll 10
            for (int k = 0; k < block; ++k) sums[k] += padded[i] * shifted[k];
        }
        for (int k = 0; k < block; ++k)
            scores[first + k] = 10 * sums[k] / static_cast<float>(Steps - first - k);
    }
    return scores;
}

// Wider vectors, where the processor has them, change no result either. The width is chosen at the first
// call rather than by a resolver that the loader runs, which would run before ThreadSanitizer's runtime is
// ready, so every build runs the same code.
#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("avx2")]] Repetitions WideRepetitionScores(std::span<const float> signal) {
    return SumRepetitions(signal);
}

Repetitions RepetitionScores(std::span<const float> signal) {
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide ? WideRepetitionScores(signal) : SumRepetitions(signal);
}
#else
Repetitions RepetitionScores(std::span<const float> signal) { return SumRepetitions(signal); }
#endif

Gaps GapScores(const Repetitions& repetition) {
    Gaps scores{};
    for (int gap = ShortestBeat; gap <= LongestGap; ++gap) {
        const int terms = (Lags - 1) / gap;
        for (int lag = gap; lag < Lags; lag += gap) scores[gap] += repetition[lag];
        scores[gap] /= static_cast<float>(terms);
    }
    return scores;
}

/// The lags at which the signal repeats and goes on repeating.
std::vector<int> FindPeaks(const Repetitions& repetition, const Gaps& gaps, float leastScore) {
    std::vector<int> peaks;
    for (int lag = 1; lag <= LongestLag; ++lag) {
        if (!IsLocalMaximum(repetition, lag)) continue;
        int gap = DoubledToAtLeast(lag, ShortestBeat);
        while (gap > LongestGap) gap /= 2;
        if (repetition[lag] * std::max({gaps[gap], gaps[gap / 2], 0.0f}) > leastScore) peaks.push_back(lag);
    }
    return peaks;
}

bool HasEcho(const Repetitions& repetition, int lag) {
    return repetition[lag / 2] > EchoScore || (2 * lag < Lags && repetition[2 * lag] > EchoScore);
}

int GuessFromGaps(const Gaps& gaps) {
    return FoldToBeat(DoubledToAtLeast(Best(gaps, ShortestBeat, LongestGap - 1), LongestBeat));
}

int FindPhase(std::span<const float> signal, int beatLength) {
    std::array<float, Phases> scores{};
    for (int offset = 0; offset < Phases; ++offset) {
        const int terms = (Steps - offset) / beatLength;
        for (int i = offset; i < Steps; i += beatLength) scores[offset] += signal[i];
        scores[offset] /= static_cast<float>(terms);
    }
    int best = 0;
    for (int offset = 1; offset < Phases - 1; ++offset) {
        if (IsLocalMaximum(scores, offset) && scores[offset] > scores[best]) best = offset;
    }
    return beatLength - best % beatLength;
}

}  // namespace

void BeatSearch::Run(Signal signal) {
    const std::vector<float> stretched = Prepare(signal);

    Repetitions repetition = RepetitionScores(stretched);
    const int bestRepetition = Best(repetition, ShortestLag, LongestLag);
    if (const float best = repetition[bestRepetition]; best != 0) {
        for (float& score : repetition) score /= best;
    }
    const Gaps gaps = GapScores(repetition);

    const bool established = beatHistogram[currentBeatLength] >= EstablishedVotes;
    std::vector<int> peaks = FindPeaks(repetition, gaps, established ? EstablishedPeakScore : OpenPeakScore);
    if (peaks.empty() && HasEcho(repetition, bestRepetition)) peaks = {bestRepetition};
    if (peaks.empty() && currentBeatLength < ShortestBeat) peaks = {GuessFromGaps(gaps)};

    ChooseLength(peaks);
    phase = FindPhase(stretched, currentBeatLength);
}

void BeatSearch::ChooseLength(std::span<const int> peaks) {
    int previous = 0;
    for (const int peak : peaks) {
        if (peak - previous >= StepsPerFrame) ++beatHistogram[FoldToBeat(peak - previous)];
        previous = peak;
    }
    currentBeatLength = Best(beatHistogram, 1, LongestBeat);

    // Old votes fade, so that a change of tempo can win.
    if (beatHistogram[currentBeatLength] > MostVotes) {
        for (float& votes : beatHistogram)
            votes = std::clamp(votes - EstablishedVotes, 0.0f, EstablishedVotes);
    }
}

}  // namespace fivelane
