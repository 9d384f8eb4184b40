#pragma once

// The engine's side of the mix: what is sounding, and how far each sound has got. Main thread only.

#include <memory>
#include <vector>

#include "engine/sound/AudioClip.h"

namespace fivelane {

class Playback;

/// Keeps every playback in step with the output. One for each launch, advanced by the frame loop.
class SoundStage {
public:
    static SoundStage& Instance();

    /// Until this is called, sounds keep time and are not heard. `device` must outlive the stage.
    void SetOutput(platform::AudioOutput& device) { output = &device; }

    /// Lets `seconds` of real time pass. Called before a frame's hooks, so they all read the same times.
    void Advance(double seconds);

    /// Every sound holds its place while the app is in the background, and while an ad covers the game.
    void SetSuspended(bool value) { Hold(inBackground, value); }
    void SetCovered(bool value) { Hold(covered, value); }

private:
    friend class Playback;

    void Hold(bool& reason, bool value);

    platform::AudioOutput* output = nullptr;
    std::vector<Playback*> playbacks;
    bool inBackground = false;
    bool covered = false;
};

struct PlaybackSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// One playing of a clip, until it ends or is destroyed. The stage must outlive it.
class Playback {
public:
    /// Begins `start` seconds into the clip. A negative start is that much silence first.
    Playback(SoundStage& stage, AudioClipPtr clip, double start, PlaybackSettings settings);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback();

    /// The place in the clip that is being heard, in seconds: 0 until it begins, the length once it ended.
    double Time() const;
    bool HasEnded() const;
    bool IsPaused() const { return paused; }

    void Seek(double seconds);
    void SetPaused(bool value);
    void Change(PlaybackSettings value);

private:
    friend class SoundStage;

    void Advance(double seconds);
    /// Gives up the voice and, if the sound should be audible, starts another at the present position.
    void Revoice();

    SoundStage& stage;
    AudioClipPtr clip;
    PlaybackSettings settings;
    double length;
    double position;  // seconds; a loop runs on past the length
    bool paused = false;

    std::shared_ptr<platform::Voice> voice;
    double voiceStart = 0;  // the position at which the voice began
};

/// Follows a sound card's uneven reports with a steady clock. `shown` is the time given out last frame,
/// `step` what should have played since, and `heard` the card's latest report, all in seconds of one voice.
/// The result is never less than `shown`.
double FollowHeardTime(double shown, double step, double heard);

}  // namespace fivelane
