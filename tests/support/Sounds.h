#pragma once

// Test signals, audio files made of them, and measurements of a recorded mix.

#include <sndfile.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sound/AudioClip.h"

namespace fivelane {

/// Mono samples.
struct TestSound {
    std::vector<float> samples;
    int rate = 44100;

    static TestSound Silence(double seconds, int rate = 44100);
    /// A sine of amplitude `ToneLevel`.
    static TestSound Tone(double hertz, double seconds, int rate = 44100);
    /// Bursts of noise of uneven loudness, the first at one beat in. The same every time.
    static TestSound Clicks(double bpm, double seconds, int rate = 44100);

    static constexpr float ToneLevel = 0.4f;
    static constexpr int Wav = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    static constexpr int Mp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

    /// The bytes of an audio file with these samples in every channel.
    std::string Encode(int format = Wav, int channels = 2) const;
    AudioClipPtr Clip(std::string name = "test") const {
        return AudioClip::FromBytes(std::move(name), Encode());
    }
};

/// One channel of a WAV file, such as the one that `Options::record` names. Times are seconds.
class Recording {
public:
    enum class Channel { Left, Right };

    explicit Recording(const std::filesystem::path& file, Channel channel = Channel::Left);

    double Length() const;
    /// The amplitude of one pitch in the twentieth of a second around `time`, as a share of `ToneLevel`.
    double LevelOf(double hertz, double time) const;
    /// When the first sound at or after `from` begins; `Length()` when there is none.
    double FirstSound(double from = 0) const;
    /// When the first silence at or after `from` that lasts `seconds` begins; `Length()` when there is none.
    double FirstSilence(double from, double seconds) const;

private:
    std::vector<float> samples;
    int rate = 0;
};

}  // namespace fivelane
