#pragma once

#include <array>
#include <map>

#include "audio/analysis/BeatSearch.h"
#include "audio/analysis/Frames.h"

namespace fivelane {

struct Beat {
    float length = 0;  ///< In frames.
    float bpm = 0;
    int index = 0;  ///< The frame.
};

/// Lays a steady beat over a song, from the flux of its frames.
class BeatTracker {
public:
    BeatTracker() = default;
    /// `frameLength` is in seconds.
    explicit BeatTracker(float frameLength) : frameLength(frameLength) {}
    /// With beats found earlier.
    explicit BeatTracker(std::map<int, Beat> beats) : _beats(std::move(beats)) {}

    /// Call for every frame in turn.
    void TrackBeat(float flux);

    /// Tracking needs ten seconds to settle and trails by as much. These carry the beat to the song's ends.
    void FillStart();
    void FillEnd();

    /// By frame.
    ReadOnlyDictionary<int, Beat>& beats() const { return _beats; }

    /// Whether a beat falls on `frame` or at most `within` frames after it.
    bool IsBeat(int frame, int within = 0) const;
    Beat NextBeat(int frame) const { return NextEntry(_beats, frame).second; }
    Beat PrevBeat(int frame) const { return PrevEntry(_beats, frame).second; }
    int NextBeatIndex(int frame) const { return NextBeat(frame).index; }
    int PrevBeatIndex(int frame) const { return PrevBeat(frame).index; }
    /// The fraction of the way from the previous beat to the next at `position`, in frames.
    float BeatTimer(float position) const;

private:
    void Count();
    void NudgeSync(int syncOld);
    void AddBeat(int frame, float length);

    float frameLength = 1.0f / 30;
    BeatSearch search;
    BeatSearch::Signal signalBuffer{};
    int index = 0;  // frames tracked
    int sync = 0;   // quarter frames since the last beat
    std::array<int, 200> bpmHistogram{};
    std::map<int, Beat> _beats;
};

}  // namespace fivelane
