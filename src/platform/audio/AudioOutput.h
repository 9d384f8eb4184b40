#pragma once

// Where sound goes: the sound card, a recording, or nowhere. Call it from the main thread.

#include <atomic>
#include <filesystem>
#include <memory>
#include <span>

namespace fivelane::platform {

/// Samples travel as pairs, left then right. A mono sound has the same value in both.
inline constexpr int StereoChannels = 2;

/// A supply of stereo samples, nominally in -1..1. It is used by one thread at a time.
class SampleReader {
public:
    virtual ~SampleReader() = default;

    /// Fills `stereo` and returns the number of values written, which is smaller only at the end.
    virtual size_t Read(std::span<float> stereo) = 0;
};

/// One sound in the mix, shared with the mixing thread. It falls silent when its holder lets go.
struct Voice {
    Voice(float gain, float pitch) : gain(gain), pitch(pitch) {}

    std::atomic<float> gain;
    std::atomic<float> pitch;

    /// Whether a sound card sets the pace. If not, the sound keeps exact step with `AudioOutput::Advance`.
    std::atomic<bool> paced = false;
    /// Of a paced voice: the seconds of its samples that have left the speaker. It moves in uneven steps.
    std::atomic<double> heard = 0;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Starts mixing `samples`, which are read a little ahead of need and only if someone can hear them.
    virtual void Play(const std::shared_ptr<Voice>& voice, std::unique_ptr<SampleReader> samples,
                      int sampleRate) = 0;

    /// Tells an output with no clock of its own that `seconds` have passed.
    virtual void Advance(double /*seconds*/) {}
};

/// The default sound card, or the silent output when there is none.
std::unique_ptr<AudioOutput> OpenAudioDevice();

/// Reads and mixes nothing.
std::unique_ptr<AudioOutput> MakeSilentAudio();

inline constexpr int RecordingSampleRate = 44100;

/// Mixes as time is advanced and appends the result to `wavFile` (16-bit stereo), which is valid after
/// every step. Throws `std::runtime_error` when the file cannot be made.
std::unique_ptr<AudioOutput> MakeAudioRecorder(const std::filesystem::path& wavFile,
                                               bool keepContents = false);

}  // namespace fivelane::platform
