/*
 * Keeps the time of each sounding clip and hands its samples to the audio output. Every Playback
 * registers with its SoundStage, which advances the output first and the playbacks after it. Time
 * moves only while a playback has a voice, so dropping the voice freezes its position. Pausing,
 * seeking, holding the stage and switching the loop all go through Revoice, which starts a fresh
 * voice from the current position.
 */
#include "engine/sound/Playback.h"

#include <algorithm>
#include <cmath>

#include "engine/PerLaunch.h"

namespace fivelane {
namespace {

using platform::StereoChannels;

// A gap wider than any mixing step is a real stall or jump. A smaller one is closed gently.
constexpr double LargestJitterSeconds = 0.08;
constexpr double CatchUpPerSecond = 4;

/// A clip as a voice hears it: any silence before the start, then the clip, round again if it loops.
class PlayReader final : public platform::SampleReader {
public:
    PlayReader(AudioClipPtr clip, std::int64_t first, bool loop)
        : clip(std::move(clip)),
          pass(this->clip->OpenReader(first)),
          silence(std::max<std::int64_t>(0, -first) * StereoChannels),
          loop(loop) {}

    size_t Read(std::span<float> stereo) override {
        size_t count = std::min(silence, stereo.size());
        std::ranges::fill(stereo.first(count), 0.0f);
        silence -= count;

        count += pass->Read(stereo.subspan(count));
        // A clip shorter than the buffer takes several passes to fill it. Each pass has to yield
        // samples for this to finish; Revoice opens no reader for a clip of zero length.
        while (loop && count < stereo.size()) {
            pass = clip->OpenReader();
            count += pass->Read(stereo.subspan(count));
        }
        return count;
    }

private:
    AudioClipPtr clip;
    std::unique_ptr<platform::SampleReader> pass;
    size_t silence;
    bool loop;
};

}  // namespace

double FollowHeardTime(double shown, double step, double heard) {
    if (shown <= 0) return std::max(heard, 0.0);  // nothing moves until the first sample is out
    const double expected = shown + step;
    const double error = heard - expected;
    if (std::abs(error) > LargestJitterSeconds) return std::max(shown, heard);
    // With shown 1.0, step 0.016 and heard 1.046, expected is 1.016 and the error 0.03. The share
    // taken is 0.016 * 4 = 0.064, which gives about 1.018. The outer max holds time still when the
    // report lags.
    return std::max(shown, expected + error * std::min(1.0, step * CatchUpPerSecond));
}

SoundStage& SoundStage::Instance() { return PerLaunch<SoundStage>(); }

void SoundStage::Advance(double seconds) {
    if (output) output->Advance(seconds);
    for (Playback* playback : playbacks) playback->Advance(seconds);
}

// The two reasons are kept apart, so sounds resume only once both flags are clear.
void SoundStage::Hold(bool& reason, bool value) {
    if (reason == value) return;
    reason = value;
    for (Playback* playback : playbacks) playback->Revoice();
}

Playback::Playback(SoundStage& stage, AudioClipPtr clip, double start, PlaybackSettings settings)
    : stage(stage),
      clip(std::move(clip)),
      settings(settings),
      length(static_cast<double>(this->clip->Samples()) / this->clip->Frequency()),
      position(start) {
    stage.playbacks.push_back(this);
    Revoice();
}

Playback::~Playback() { std::erase(stage.playbacks, this); }

double Playback::Time() const {
    if (HasEnded()) return length;
    return position < 0 ? 0 : std::fmod(position, length);
}

bool Playback::HasEnded() const { return length == 0 || (!settings.loop && position >= length); }

void Playback::Seek(double seconds) {
    position = seconds;
    Revoice();
}

void Playback::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    Revoice();
}

void Playback::Change(PlaybackSettings value) {
    const bool loopChanges = value.loop != settings.loop;
    // Must come before the settings change, because Time depends on the old loop flag. A 3 second
    // loop at 7.5 folds to 1.5 and plays on to its end; unfolded, it would count as ended at once.
    if (loopChanges && position > 0) position = Time();
    settings = value;
    if (loopChanges) Revoice();
    if (!voice) return;
    voice->gain = settings.volume;
    voice->pitch = settings.pitch;
}

void Playback::Advance(double seconds) {
    if (!voice) return;
    const double step = seconds * settings.pitch;
    if (voice->paced) {
        // The voice counts from its own start, so voiceStart converts between its time and the
        // place in the clip.
        position = voiceStart + FollowHeardTime(position - voiceStart, step, voice->heard);
    } else {
        position += step;
    }
    if (HasEnded()) voice.reset();
}

void Playback::Revoice() {
    voice.reset();
    if (paused || stage.inBackground || stage.covered || HasEnded()) return;
    if (position > 0) position = Time();
    voiceStart = position;
    // Made even without an output, since Advance moves the position only while a voice exists.
    voice = std::make_shared<platform::Voice>(settings.volume, settings.pitch);
    if (!stage.output) return;
    // A position of -0.5 at 44100 Hz gives -22050, which PlayReader plays as that many frames of
    // silence.
    const std::int64_t first = std::llround(position * clip->Frequency());
    stage.output->Play(voice, std::make_unique<PlayReader>(clip, first, settings.loop), clip->Frequency());
}

}  // namespace fivelane
