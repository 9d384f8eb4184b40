#pragma once

// Stereo sound in memory, and the signal processing that the mixer and the sound effects share.

#include <glm/vec2.hpp>

#include <span>
#include <string>
#include <vector>

namespace fivelane::bake {

constexpr int SampleRate = 44100;

/// Left and right samples; 1 is full scale.
using Frame = glm::vec2;
using Audio = std::vector<Frame>;

size_t FrameAt(double seconds);
float DecibelsToGain(double decibels);

/// Adds `sound` to `mix` from `seconds` on, dropping what does not fit.
void MixIn(Audio& mix, std::span<const Frame> sound, double seconds, Frame gain);
void Scale(Audio& audio, float gain);
void FadeOut(Audio& audio, double seconds);
float Peak(std::span<const Frame> audio);

/// Gated loudness in LUFS, after ITU-R BS.1770, so that the pauses of a part do not count.
double Loudness(std::span<const Frame> audio);
void SetLoudness(Audio& audio, double lufs);

/// Turns the sound down around its peaks, without delaying it, so that none passes `ceiling`.
void Limit(Audio& audio, float ceiling);

/// A two-pole filter whose frequency can move while it runs.
class Filter {
public:
    struct Output {
        Frame low;
        Frame band;
        Frame high;
    };

    explicit Filter(double hertz) { Tune(hertz); }
    void Tune(double hertz);

    Output Step(Frame input) {
        // The tiny offset keeps a silent filter out of denormal numbers, which are very slow.
        const Frame high = (input + 1e-12f - (Damping + gain) * bandState - lowState) * norm;
        const Frame band = gain * high + bandState;
        const Frame low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        return {low, band, high};
    }

private:
    static constexpr float Damping = 1.3f;
    float gain = 0;
    float norm = 0;
    Frame bandState{0};
    Frame lowState{0};
};

void HighPass(Audio& audio, double hertz);

/// A pitch that glides from one frequency to another.
struct Glide {
    double seconds;
    double fromHertz;
    double toHertz;
};

/// A sine that starts at once and dies away.
Audio Tone(Glide glide);
/// A band of noise that starts at once and dies away.
Audio Burst(Glide glide);
/// A band of noise that grows and stops dead.
Audio Swell(Glide glide);

/// The bytes of an MP3 file that decodes to the same frames at the same times.
std::string EncodeMp3(const Audio& audio);
std::string EncodeWav(const Audio& audio);

}  // namespace fivelane::bake
