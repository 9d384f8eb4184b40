#pragma once

#include <map>
#include <optional>

#include "audio/analysis/Analysis.h"
#include "audio/analysis/Frames.h"

namespace fivelane {

/// Finds where one section of a song gives way to a louder or a quieter one.
class Segmenter {
public:
    Segmenter() = default;
    /// With changes found earlier.
    explicit Segmenter(std::map<int, float> changes) : _changes(std::move(changes)) {}

    /// Call for every frame in turn, once the band's envelope is known up to the frame after it.
    void DetectChanges(const AnalysisData& band, int frame);

    /// By frame: the level the song moves to, negative when it falls.
    ReadOnlyDictionary<int, float>& changes() const { return _changes; }

    bool IsChange(int frame) const { return _changes.contains(frame); }
    float NextChange(int frame) const { return NextEntry(_changes, frame).second; }
    float PrevChange(int frame) const { return PrevEntry(_changes, frame).second; }
    int NextChangeIndex(int frame) const { return NextEntry(_changes, frame).first; }
    int PrevChangeIndex(int frame) const { return PrevEntry(_changes, frame).first; }

private:
    /// A rise or a fall of the envelope. Slopes are counted in its own direction.
    struct Ramp {
        float direction;
        float openingSlope;
        float leastSize;
        std::optional<int> start;  // while it is under way
    };

    void Follow(Ramp& ramp, const AnalysisData& band, int frame, float dif);

    float lastDif = 0;
    Ramp increase{.direction = 1, .openingSlope = 0.05f, .leastSize = 12};
    Ramp decrease{.direction = -1, .openingSlope = 0.08f, .leastSize = 15};
    std::map<int, float> _changes;
};

}  // namespace fivelane
