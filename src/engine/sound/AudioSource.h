#pragma once

#include <list>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/sound/Playback.h"

namespace fivelane {

/// Plays a clip, in real time whatever the time scale. It is silent until told to play, holds its place
/// while the app is in the background, and stops when it or its object is switched off.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioClipPtr clip = nullptr) : clip(std::move(clip)) {}

    const AudioClipPtr& Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(AudioClipPtr value);

    /// 0 to 1.
    float Volume() const { return settings.volume; }
    void SetVolume(float value);
    /// The speed of play; 1 is the clip's own.
    float Pitch() const { return settings.pitch; }
    void SetPitch(float value);
    bool Loop() const { return settings.loop; }
    void SetLoop(bool value);

    /// Starts afresh, from the beginning or from a time set while stopped. Without a clip nothing sounds.
    void Play() { PlayDelayed(0); }
    /// The same from the beginning, after `seconds` of real time, during which it counts as playing.
    void PlayDelayed(float seconds);
    /// Plays `shot` once, on top of whatever this source is playing.
    void PlayOneShot(AudioClipPtr shot, float volumeScale = 1);

    void Pause() { SetPaused(true); }
    /// Goes on from where it was paused. A source that was not paused stays as it is.
    void UnPause() { SetPaused(false); }
    /// Stops the one-shots too, and goes back to the beginning.
    void Stop();

    /// Of the clip, not the one-shots. False while paused.
    bool IsPlaying() const;

    /// The place in the clip that is being heard, in seconds. It is the same throughout a frame, moves
    /// evenly, and goes back only on a seek, a loop or a stop. A clip that played out stays at its length.
    float Time() const { return static_cast<float>(ExactTime()); }
    /// Clamped to the clip.
    void SetTime(double seconds);

    /// The same in samples per channel.
    std::int64_t TimeSamples() const;
    void SetTimeSamples(std::int64_t samples);

protected:
    void OnDisable() override { Stop(); }

private:
    double ExactTime() const;
    void SetPaused(bool paused);
    void ApplySettings();

    AudioClipPtr clip;
    PlaybackSettings settings;
    double cue = 0;  // where the next Play begins
    std::optional<Playback> playback;
    std::list<Playback> oneShots;
};

}  // namespace fivelane
