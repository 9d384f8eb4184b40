/*
 * Measures, shapes, synthesises and encodes stereo sound. Loudness passes the samples through two
 * Biquad filters, sums their power in overlapping blocks and averages the blocks above a gate;
 * SetLoudness turns the result into a gain. Burst and Swell share one noise generator and differ
 * in envelope, while Tone sums up the phase of a sine. Both encoders go through a temporary file,
 * whose bytes they return.
 */
#include "bake/music/Audio.h"

#include <glm/glm.hpp>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "bake/Files.h"

namespace fivelane::bake {
namespace {

using std::numbers::pi;

struct Biquad {
    double b0, b1, b2, a1, a2;
    glm::dvec2 first{0};
    glm::dvec2 second{0};

    glm::dvec2 Step(glm::dvec2 input) {
        const glm::dvec2 output = b0 * input + first;
        // The order matters: this line needs the old value of second, which the next line
        // replaces.
        first = b1 * input - a1 * output + second;
        second = b2 * input - a2 * output;
        return output;
    }
};

/// The K-weighted power of each 400 ms, at steps of 100 ms. A shorter sound gives one.
std::vector<double> BlockPowers(std::span<const Frame> audio) {
    constexpr size_t Hop = SampleRate / 10;
    constexpr size_t HopsPerBlock = 4;
    // Coefficients like these hold for one sample rate only, so a new SampleRate needs new ones.
    Biquad shelf{1.53084123, -2.65098000, 1.16907908, -1.66365511, 0.71259543};
    Biquad rumble{1, -2, 1, -1.98916967, 0.98919904};
    std::vector<double> powers(std::max(audio.size() / Hop + 1, HopsPerBlock));
    for (size_t index = 0; index < audio.size(); ++index) {
        const glm::dvec2 weighted = rumble.Step(shelf.Step(glm::dvec2(audio[index]) + 1e-12));
        // Each hop is divided by the length of a whole block, so that four hops add up to a mean.
        powers[index / Hop] += glm::dot(weighted, weighted) / (Hop * HopsPerBlock);
    }
    // Sums in place, which works only upwards: each block reads later hops that are not yet
    // summed.
    for (size_t block = 0; block + HopsPerBlock <= powers.size(); ++block) {
        for (size_t hop = 1; hop < HopsPerBlock; ++hop) powers[block] += powers[block + hop];
    }
    powers.resize(powers.size() + 1 - HopsPerBlock);
    return powers;
}

double MeanAbove(const std::vector<double>& powers, double gate) {
    double sum = 0;
    int count = 0;
    for (double power : powers) {
        if (power <= gate) continue;
        sum += power;
        ++count;
    }
    // Falling back to the gate keeps the logarithm in Loudness finite: silence gives -0.691 - 70 =
    // -70.691.
    return count > 0 ? sum / count : gate;
}

float Magnitude(Frame frame) { return std::max(std::abs(frame.x), std::abs(frame.y)); }

double HertzAt(Glide glide, double progress) {
    return glide.fromHertz * std::pow(glide.toHertz / glide.fromHertz, progress);
}

double Decay(double progress) { return std::exp(-4 * progress) * (1 - progress); }

Audio Noise(Glide glide, double (*envelope)(double)) {
    constexpr size_t RetuneEvery = 32;
    // The default seed gives the same noise on every run.
    std::minstd_rand random;
    const auto sample = [&] { return float(random()) / float(random.max()) * 2 - 1; };
    Audio audio(FrameAt(glide.seconds));
    Filter filter(glide.fromHertz);
    for (size_t index = 0; index < audio.size(); ++index) {
        const double progress = double(index) / audio.size();
        if (index % RetuneEvery == 0) filter.Tune(HertzAt(glide, progress));
        // The braces fix the order of the two draws, left before right; parentheses would not.
        audio[index] = filter.Step(Frame{sample(), sample()}).band * float(envelope(progress));
    }
    Scale(audio, 1 / Peak(audio));
    return audio;
}

std::string Encode(const Audio& audio, int format) {
    const TemporaryFile file;
    SF_INFO info{.samplerate = SampleRate, .channels = 2, .format = format};
    // SF_FALSE leaves the descriptor open on closing, as the temporary file is still to be read.
    SNDFILE* encoder = sf_open_fd(file.Descriptor(), SFM_WRITE, &info, SF_FALSE);
    if (!encoder) throw BakeError("cannot encode sound: {}", sf_strerror(nullptr));
    double compression = 0.35;  // About 160 kbit/s; a WAV ignores it.
    sf_command(encoder, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    const bool written = sf_writef_float(encoder, &audio.front().x, std::ssize(audio)) == std::ssize(audio);
    // Closing comes first in the test, so that it happens even after a failed write. It also
    // completes the file, so reading has to wait for it.
    if (sf_close(encoder) != 0 || !written) throw BakeError("cannot write the encoded sound");
    return file.Read();
}

}  // namespace

size_t FrameAt(double seconds) { return size_t(std::lround(seconds * SampleRate)); }

float DecibelsToGain(double decibels) { return float(std::pow(10, decibels / 20)); }

void MixIn(Audio& mix, std::span<const Frame> sound, double seconds, Frame gain) {
    const size_t first = FrameAt(seconds);
    for (size_t index = 0; index < sound.size() && first + index < mix.size(); ++index) {
        mix[first + index] += sound[index] * gain;
    }
}

void Scale(Audio& audio, float gain) {
    for (Frame& frame : audio) frame *= gain;
}

void FadeOut(Audio& audio, double seconds) {
    // A fade longer than the sound covers all of it. The last frame is multiplied by 0.
    const size_t frames = std::min(FrameAt(seconds), audio.size());
    for (size_t left = 0; left < frames; ++left)
        audio[audio.size() - 1 - left] *= float(left) / float(frames);
}

float Peak(std::span<const Frame> audio) {
    float peak = 0;
    for (Frame frame : audio) peak = std::max(peak, Magnitude(frame));
    return peak;
}

double Loudness(std::span<const Frame> audio) {
    constexpr double Silence = 1e-7;
    const std::vector<double> powers = BlockPowers(audio);
    // The second gate lies 10 dB below the mean of what passed the first.
    const double gate = std::max(Silence, MeanAbove(powers, Silence) / 10);
    return -0.691 + 10 * std::log10(MeanAbove(powers, gate));
}

void SetLoudness(Audio& audio, double lufs) { Scale(audio, DecibelsToGain(lufs - Loudness(audio))); }

void Limit(Audio& audio, float ceiling) {
    constexpr float Attack = 1.0f / (0.0015f * SampleRate);
    constexpr float Release = 1.0f / (0.05f * SampleRate);
    std::vector<float> gains(audio.size());
    float gain = 1;
    // Running backwards lowers the gain ahead of each peak; the forward pass then lets it recover
    // slowly. Neither exceeds the gain a frame needs: a peak of 2 under a ceiling of 0.5 gets at
    // most 0.25.
    for (size_t index = audio.size(); index-- > 0;) {
        gain = std::min(gain + (1 - gain) * Attack, ceiling / std::max(ceiling, Magnitude(audio[index])));
        gains[index] = gain;
    }
    for (size_t index = 0; index < audio.size(); ++index) {
        gain = std::min(gain + (1 - gain) * Release, gains[index]);
        audio[index] *= gain;
    }
}

void Filter::Tune(double hertz) {
    // The frequency must stay below half the sample rate, where the tangent has its pole. The
    // filter's state is kept, so a sound can go on through a change.
    gain = float(std::tan(pi * hertz / SampleRate));
    norm = 1 / (1 + gain * (gain + Damping));
}

void HighPass(Audio& audio, double hertz) {
    Filter filter(hertz);
    for (Frame& frame : audio) frame = filter.Step(frame).high;
}

Audio Tone(Glide glide) {
    Audio audio(FrameAt(glide.seconds));
    double phase = 0;
    for (size_t index = 0; index < audio.size(); ++index) {
        const double progress = double(index) / audio.size();
        // Adding up small steps keeps the wave continuous while its frequency moves.
        phase += 2 * pi * HertzAt(glide, progress) / SampleRate;
        audio[index] = Frame(float(std::sin(phase) * Decay(progress)));
    }
    return audio;
}

Audio Burst(Glide glide) { return Noise(glide, Decay); }

Audio Swell(Glide glide) {
    Audio audio = Noise(glide, [](double progress) { return progress * progress; });
    FadeOut(audio, 0.01);
    return audio;
}

std::string EncodeMp3(const Audio& audio) { return Encode(audio, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III); }

std::string EncodeWav(const Audio& audio) { return Encode(audio, SF_FORMAT_WAV | SF_FORMAT_PCM_16); }

}  // namespace fivelane::bake
