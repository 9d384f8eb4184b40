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
    /// A groove of kick, snare and hi-hat on every eighth note from one beat in, its hits at `HitTimes`. The
    /// same music, and the same every time, at any rate.
    static TestSound Drums(double bpm, double seconds, int rate = 44100);
    /// Where `Drums` hits, in seconds.
    static std::vector<double> HitTimes(double bpm, double seconds);

    static constexpr float ToneLevel = 0.4f;
    static constexpr int Wav = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    static constexpr int Mp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

    /// The bytes of an audio file with these samples in every channel.
    std::string Encode(int format = Wav, int channels = 2) const;
    AudioClipPtr Clip(std::string name = "test") const {
        return AudioClip::FromBytes(std::move(name), Encode());
    }
};

/// `bytes` made into another file by the ffmpeg tool, with its output `options` and the file name
/// `extension` that chooses the container, such as "-c:a aac" and ".m4a".
std::string Transcode(std::string_view bytes, const std::string& options, const std::string& extension);

/// Makes `file` a CD-quality WAV of `size` bytes, whose sound is a hole that takes no room on the disk:
/// a file of hours or gigabytes, made in a moment.
void MakeSparseWave(const std::filesystem::path& file, std::uintmax_t size);

/// A WAV file of any rate, width and channels whose sound is a hole, or begins with `sound` (its bytes as the
/// data chunk holds them), and may be followed by bytes that are no sound.
struct SparseWave {
    int rate = 44100, channels = 2, bits = 16;
    bool floating = false;
    double seconds = 0;
    std::string sound;
    /// A chunk of this many bytes after the sound, which readers pass over.
    std::uintmax_t junk = 0;
    /// Bytes of sound beyond what the data chunk's size says, as when a size past 4 GiB wraps.
    std::uintmax_t beyond = 0;

    /// The file's size.
    std::uintmax_t Make(const std::filesystem::path& file) const;
};

/// When the first sound at or after `from` begins in a clip, in seconds; its length when there is none.
double FirstSoundIn(const AudioClip& clip, double from = 0);

/// The left channel of a WAV file, such as the one that `Options::record` names. Times are seconds.
class Recording {
public:
    explicit Recording(const std::filesystem::path& file);

    double Length() const;
    /// The amplitude of one pitch in the twentieth of a second around `time`, as a share of `ToneLevel`.
    double LevelOf(double hertz, double time) const;
    /// When the first sound at or after `from` that reaches `threshold` begins; `Length()` when there is
    /// none.
    double FirstSound(double from = 0, float threshold = 0.02f) const;
    /// When the first sound after a millisecond of silence begins, at or after `from`, whose first sample is
    /// quieter than `loudest`: a quiet blip among loud ones. `Length()` when there is none.
    double FirstQuietSound(double from, float loudest) const;

private:
    std::vector<float> samples;
    int rate = 0;
};

}  // namespace fivelane
