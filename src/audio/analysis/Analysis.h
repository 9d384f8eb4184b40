#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

namespace fivelane {

/// A sudden rise of energy.
struct Onset {
    int index = 0;       ///< The frame.
    float strength = 0;  ///< The flux at that frame.
    int rank = 0;        ///< 0 to 5: how far it stands out from the onsets around it.

    operator float() const { return strength; }
};

/// What was found in one band. The lists hold one value for each frame.
struct AnalysisData {
    std::string name;
    std::vector<float> magnitude;
    std::vector<float> flux;  ///< The change of magnitude since the frame before; signed.
    std::vector<float> magnitudeSmooth;
    std::vector<float> magnitudeAvg;  ///< Midway between the smooth curve's peaks and its troughs.
    std::map<int, Onset> onsets;

    /// Null when that frame has none.
    const Onset* GetOnset(int index) const;
};

/// A stretch of the spectrum, in magnitude bins from `start` up to but not including `end`.
struct Band {
    int start = 0;
    int end = 0;
    std::string name;
};

/// Finds the onsets of one band as the frames' spectra come in. Each step trails the one before it by
/// some frames, so that it can look ahead.
class Analysis {
public:
    Analysis(const Band& band, int totalFrames);

    /// The band's magnitude in a frame's spectrum.
    float Measure(std::span<const float> spectrum) const;

    /// Call for every frame in turn, with its `Measure`.
    void Analyze(float magnitude, int frame);
    void Analyze(std::span<const float> spectrum, int frame) { Analyze(Measure(spectrum), frame); }

    AnalysisData analysisData;

private:
    /// The last two frames at which the smooth curve turned one way.
    struct Turns {
        int earlier = 0;
        int latest = 0;

        void Add(int frame) { *this = {latest, frame}; }
    };

    void FindOnset(int frame);
    float Threshold(int frame) const;
    void Rank(int frame);
    void FollowEnvelope(int frame);
    void FillEnvelope(int first, int limit);

    int start;
    int end;
    int totalFrames;
    std::vector<int> onsetIndices;
    Turns troughs;
    Turns peaks;
};

}  // namespace fivelane
