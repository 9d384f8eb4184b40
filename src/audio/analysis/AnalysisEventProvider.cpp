/*
 * Keeps the list of enabled providers and raises a song's events some frames before they are
 * heard. FollowPosition moves offset up to targetOffset, and each frame passed on the way goes
 * through PassSubBeat and PassEvents. The list and the enabling event sit in one Registry for the
 * launch, shared by the providers. BeginSong sets offset back to 0, so the lead is built up again.
 */
#include "audio/analysis/AnalysisEventProvider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/PerLaunch.h"

namespace fivelane {
namespace {

struct Registry {
    std::vector<Ref<AnalysisEventProvider>> providers;
    Event<AnalysisEventProvider&> onEnabled;
};

}  // namespace

const std::vector<Ref<AnalysisEventProvider>>& AnalysisEventProvider::eventProviders() {
    return PerLaunch<Registry>().providers;
}

Event<AnalysisEventProvider&>& AnalysisEventProvider::OnEventProviderEnabled() {
    return PerLaunch<Registry>().onEnabled;
}

void AnalysisEventProvider::OnEnable() {
    // Listed before the event is raised, so a listener that reads eventProviders finds this one.
    PerLaunch<Registry>().providers.emplace_back(this);
    OnEventProviderEnabled().Raise(*this);
}

void AnalysisEventProvider::OnDisable() { std::erase(PerLaunch<Registry>().providers, this); }

void AnalysisEventProvider::BeginSong(const std::string& name, int frames) {
    offset = 0;
    totalFrames = frames;
    onNewSong.Raise(name, frames);
}

void AnalysisEventProvider::FollowPosition(const DIYSongData& song, int frame, float fraction,
                                           int greatestOffset) {
    currentFrame = frame;
    interpolation = fraction;
    targetOffset = std::clamp(targetOffset, 0, greatestOffset);
    const BeatTracker& tracker = song.beatTracker;
    const auto positionAhead = [&] { return static_cast<float>(frame + offset) + fraction; };

    if (offset == targetOffset) PassSubBeat(tracker, positionAhead());
    // At frame 100, an offset of 2 and a target of 5 pass frames 102, 103 and 104. The target is
    // copied because a listener may change targetOffset during the loop.
    for (const int target = targetOffset; offset < target; ++offset) {
        PassSubBeat(tracker, positionAhead());
        PassEvents(song, frame + offset);
    }
    // A lowered target takes effect here, without raising events for the frames given up.
    offset = std::min(offset, targetOffset);

    timingUpdate.Raise(frame + offset, fraction, tracker.NextBeat(frame + offset).length,
                       tracker.BeatTimer(positionAhead()));
}

void AnalysisEventProvider::PassEvents(const DIYSongData& song, int frame) const {
    onFrameChanged.Raise(frame, song.length - 1);
    for (const OnsetType type : {OnsetType::Low, OnsetType::Mid, OnsetType::High, OnsetType::All}) {
        // Tested again for each type, since a listener may have emptied the song during the event
        // before. Nothing more is then raised for this frame.
        if (song.analyses.empty()) return;
        const Onset* onset = song.analyses[static_cast<size_t>(type)].GetOnset(frame);
        if (onset && onset->strength > 0) onOnset.Raise(type, *onset);
    }
    if (song.beatTracker.IsBeat(frame)) onBeat.Raise(song.beatTracker.NextBeat(frame));
    if (song.segmenter.IsChange(frame)) onChange.Raise(frame, song.segmenter.NextChange(frame));
}

void AnalysisEventProvider::PassSubBeat(const BeatTracker& tracker, float position) {
    const float phase = tracker.BeatTimer(position);
    const Beat beat = tracker.PrevBeat(static_cast<int>(std::ceil(position)));
    const float before = std::exchange(lastBeatTime, phase);

    // A phase lower than last time is taken as a new beat: 0.9 to 0.1 raises quarter 0, while 0.2
    // to 0.3 raises quarter 1.
    if (before > phase) onSubBeat.Raise(beat, 0);
    for (const int quarter : {2, 1, 3}) {
        const float begins = static_cast<float>(quarter) / 4;
        if (before < begins && phase >= begins) onSubBeat.Raise(beat, quarter);
    }
}

}  // namespace fivelane
