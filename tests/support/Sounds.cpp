#include "support/Sounds.h"

#include <complex>
#include <numbers>
#include <stdexcept>

#include "engine/Random.h"
#include "platform/Files.h"
#include "session/TempFolder.h"

namespace fivelane {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
/// What a recording holds of silence, at most.
constexpr float Quiet = 0.02f;

}  // namespace

TestSound TestSound::Silence(double seconds, int rate) {
    return {std::vector<float>(std::llround(seconds * rate)), rate};
}

TestSound TestSound::Tone(double hertz, double seconds, int rate) {
    TestSound sound = Silence(seconds, rate);
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        sound.samples[i] = ToneLevel * std::cos(Turn * hertz * i / rate);
    }
    return sound;
}

TestSound TestSound::Clicks(double bpm, double seconds, int rate) {
    TestSound sound = Silence(seconds, rate);
    RandomSource random(7);
    const int clickLength = rate / 50;
    for (double time = 60 / bpm; time + 0.05 < seconds; time += 60 / bpm) {
        float* click = &sound.samples[std::llround(time * rate)];
        const float loudness = random.Range(0.5f, 0.9f);
        for (int i = 0; i < clickLength; ++i) {
            click[i] = random.Range(-loudness, loudness) * (clickLength - i) / clickLength;
        }
    }
    return sound;
}

std::string TestSound::Encode(int format, int channels) const {
    std::vector<float> interleaved(samples.size() * channels);
    float* out = interleaved.data();
    for (const float sample : samples) {
        for (int channel = 0; channel < channels; ++channel) *out++ = sample;
    }

    const TempFolder folder;
    SF_INFO info{.samplerate = rate, .channels = channels, .format = format};
    SNDFILE* file = sf_open((folder / "sound").c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    sf_write_float(file, interleaved.data(), std::ssize(interleaved));
    sf_close(file);
    return platform::ReadFile(folder / "sound").value();
}

Recording::Recording(const std::filesystem::path& file, Channel channel) {
    const AudioClipPtr clip = AudioClip::FromFile(file);
    if (!clip) throw std::runtime_error("No recording at " + file.string());
    rate = clip->Frequency();
    const std::vector<float> stereo = clip->ReadAll();
    for (size_t i = channel == Channel::Left ? 0 : 1; i < stereo.size(); i += 2) samples.push_back(stereo[i]);
}

double Recording::Length() const { return static_cast<double>(samples.size()) / rate; }

double Recording::LevelOf(double hertz, double time) const {
    const int count = rate / 20;
    const auto first = std::llround(time * rate) - count / 2;
    std::complex<double> sum;
    for (int i = 0; i < count; ++i)
        sum += std::polar(1.0, Turn * hertz * i / rate) * double{samples.at(first + i)};
    return 2 * std::abs(sum) / count / TestSound::ToneLevel;
}

double Recording::FirstSound(double from) const {
    size_t at = std::llround(from * rate);
    while (at < samples.size() && std::abs(samples[at]) < Quiet) ++at;
    return static_cast<double>(at) / rate;
}

double Recording::FirstSilence(double from, double seconds) const {
    const auto length = static_cast<size_t>(std::llround(seconds * rate));
    size_t quietSince = std::llround(from * rate);
    for (size_t at = quietSince; at < samples.size() && at - quietSince < length; ++at) {
        if (std::abs(samples[at]) >= Quiet) quietSince = at + 1;
    }
    return static_cast<double>(std::min(quietSince, samples.size())) / rate;
}

}  // namespace fivelane
