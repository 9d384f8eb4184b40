#pragma once

#include <vector>

#include "audio/diy/ChartRules.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/sound/AudioClip.h"

namespace fivelane {

class SongAnalyzer;

enum class ChartOutcome {
    None,  ///< Not asked for, or not finished yet.
    Written,
    TooShort,  ///< The player has been told.
    NoNotes,   ///< Silence, or too little with a beat in it to play.
    NotWritten,
    Unreadable,  ///< Its file could not be read to the end: it became shorter, or failed.
};

/// The DIY chart generator: it has a clip analysed, makes the rows, writes the chart file and hands the clip
/// to `DIYSoundAsset`. It adds the analysis components to its object, which must stay active meanwhile.
///
///     control.SetAudioClip(clip);
///     co_await Until([&] { return !control.IsWorking(); });
///     if (control.Outcome() != ChartOutcome::Written) ...
class BasicController : public Component {
public:
    /// Whether a file is long enough and short enough for a DIY song. This decodes nothing.
    static bool HasPlayableLength(const AudioClip& clip);
    /// A song must be shorter, in seconds.
    static constexpr float LongestSongSeconds = 300;

    /// Abandons the clip before, if that is still being charted. The chart file takes the clip's name.
    void SetAudioClip(AudioClipPtr clip);

    bool IsWorking() const { return audioClip != nullptr; }
    ChartOutcome Outcome() const { return outcome; }
    /// No chart will come: time to take the loading board down.
    Event<ChartOutcome> OnFailed;

    // Of the last chart.
    ChartRows timePointConfigList;
    std::vector<int> cupTime;  ///< Milliseconds, ascending.
    int noteCount = 0;         ///< The rows that are not cups.

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnReadyToPlay();
    Routine Generate();
    void Finish(ChartOutcome result);

    Ref<SongAnalyzer> songAnalyzer;
    AudioClipPtr audioClip;  // while it is being charted
    ChartOutcome outcome = ChartOutcome::None;
};

}  // namespace fivelane
