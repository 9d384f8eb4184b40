#pragma once

#include <string>
#include <vector>

#include "audio/analysis/AnalyzeClip.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"

namespace fivelane {

/// While enabled, raises events for what a `SongAnalyzer`'s song reaches as it plays. Positions are frames.
class AnalysisEventProvider : public Component {
public:
    /// The enabled ones.
    static const std::vector<Ref<AnalysisEventProvider>>& eventProviders();
    static Event<AnalysisEventProvider&>& OnEventProviderEnabled();

    /// How far ahead of what is heard the events should come.
    int targetOffset = 0;
    /// How far ahead they come now.
    int offset = 0;

    int currentFrame = 0;
    float interpolation = 0;
    int totalFrames = 0;

    Event<Beat> onBeat;
    Event<Beat, int> onSubBeat;  ///< And the quarter of it that began, 0 to 3.
    Event<OnsetType, Onset> onOnset;
    Event<int, float> onChange;                    ///< The frame and the level of a new section.
    Event<int, float, float, float> timingUpdate;  ///< Frame, interpolation, beat length and beat phase.
    Event<int, int> onFrameChanged;                ///< The frame, and the song's last.
    Event<std::string, int> onNewSong;             ///< The clip's name and its frame count.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SongAnalyzer;

    // A listener may start another song, which empties `song`: keep no pointer into it across an event.
    void BeginSong(const std::string& name, int frames);
    void FollowPosition(const DIYSongData& song, int frame, float fraction, int greatestOffset);
    void PassEvents(const DIYSongData& song, int frame) const;
    void PassSubBeat(const BeatTracker& tracker, float position);

    float lastBeatTime = 0;
};

}  // namespace fivelane
