/*
 * Keeps one main playback, rebuilt on each start, and a list of one-shots that overlap it. Setters
 * store into shared settings, which reach the main playback while it is live and any later start.
 * With no playback, the position lives in `cue`, which the next start uses up.
 */
#include "engine/sound/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Object.h"

namespace fivelane {
namespace {

// Above zero, so that a delay multiplied by the pitch never vanishes.
constexpr float LowestPitch = 0.01f;
constexpr float HighestPitch = 3;

}  // namespace

void AudioSource::SetClip(AudioClipPtr value) {
    if (clip == value) return;
    clip = std::move(value);
    playback.reset();
    cue = 0;
}

void AudioSource::SetVolume(float value) {
    settings.volume = std::clamp(value, 0.0f, 1.0f);
    ApplySettings();
}

void AudioSource::SetPitch(float value) {
    settings.pitch = std::clamp(value, LowestPitch, HighestPitch);
    ApplySettings();
}

void AudioSource::SetLoop(bool value) {
    settings.loop = value;
    ApplySettings();
}

void AudioSource::ApplySettings() {
    if (playback && !playback->HasEnded()) playback->Change(settings);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!clip || !Enabled() || !GetObject().ActiveInScene()) return;
    const double from = std::exchange(cue, 0);
    // A delay is a start before the clip's beginning, in clip seconds: 3 seconds at pitch 2 starts
    // at -6. The cue is then dropped.
    playback.emplace(SoundStage::Instance(), clip, seconds > 0 ? -seconds * settings.pitch : from, settings);
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) {
    if (!shot || !Enabled() || !GetObject().ActiveInScene()) return;
    // Ended shots are cleared out here, so the list does not grow with every shot played.
    oneShots.remove_if([](const Playback& earlier) { return earlier.HasEnded(); });
    oneShots.emplace_back(SoundStage::Instance(), std::move(shot), 0,
                          PlaybackSettings{.volume = settings.volume * volumeScale, .pitch = settings.pitch});
}

void AudioSource::SetPaused(bool paused) {
    if (playback) playback->SetPaused(paused);
    for (Playback& shot : oneShots) shot.SetPaused(paused);
}

void AudioSource::Stop() {
    playback.reset();
    oneShots.clear();
    cue = 0;
}

bool AudioSource::IsPlaying() const { return playback && !playback->IsPaused() && !playback->HasEnded(); }

double AudioSource::ExactTime() const { return playback ? playback->Time() : cue; }

void AudioSource::SetTime(double seconds) {
    if (!clip) return;
    seconds = std::clamp<double>(seconds, 0, clip->Length());
    if (playback && !playback->HasEnded()) return playback->Seek(seconds);
    // An ended playback would otherwise still answer for the time and hide the new cue.
    playback.reset();
    cue = seconds;
}

std::int64_t AudioSource::TimeSamples() const {
    return clip ? std::llround(ExactTime() * clip->Frequency()) : 0;
}

void AudioSource::SetTimeSamples(std::int64_t samples) {
    if (clip) SetTime(static_cast<double>(samples) / clip->Frequency());
}

}  // namespace fivelane
