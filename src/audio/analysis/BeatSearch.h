#pragma once

#include <array>
#include <span>

namespace fivelane {

/// Finds the beat in ten seconds of flux by how well the signal repeats. Each search adds its votes to
/// those of the earlier ones. Lengths are in quarter frames.
class BeatSearch {
public:
    static constexpr int SignalFrames = 310;
    /// Frames at either end of the signal that are left out of the search.
    static constexpr int Margin = 5;
    static constexpr int StepsPerFrame = 4;

    using Signal = std::array<float, SignalFrames>;

    void Run(Signal signal);

    /// 45 to 90; less when no beat has been found yet.
    int currentBeatLength = 0;
    /// How far into a beat the searched signal began, from 1 to the beat length.
    int phase = 0;

private:
    void ChooseLength(std::span<const int> peaks);

    std::array<float, 91> beatHistogram{};
};

}  // namespace fivelane
