/*
 * Makes mono signals in memory, turns them into audio files, and measures where and how loudly
 * sound occurs in clips and recordings. Signals start as silence and are written over; noise comes
 * from generators with fixed seeds, so a repeated call gives the same samples. Encoding and
 * transcoding pass through temporary folders, because the tools work on files, and hand the bytes
 * back. The sparse files take another way: a header written byte by byte, then a resize that
 * leaves the sound as a hole.
 */
#include "support/Sounds.h"

#include <fmt/format.h>

#include <complex>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include "Process.h"
#include "engine/Random.h"
#include "platform/Files.h"
#include "session/TempFolder.h"

namespace fivelane {
namespace {

constexpr double Turn = 2 * std::numbers::pi;

}  // namespace

TestSound TestSound::Silence(double seconds, int rate) {
    // Rounded, not truncated, since a product such as seconds times rate can land just below the
    // whole number and lose a sample.
    return {std::vector<float>(std::llround(seconds * rate)), rate};
}

TestSound TestSound::Tone(double hertz, double seconds, int rate) {
    TestSound sound = Silence(seconds, rate);
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        // A cosine starts at its peak, so the first sample is already 0.4 and a search for the
        // first sound finds the tone's exact start. A sine would start at zero.
        sound.samples[i] = ToneLevel * std::cos(Turn * hertz * i / rate);
    }
    return sound;
}

TestSound TestSound::Clicks(double bpm, double seconds, int rate) {
    TestSound sound = Silence(seconds, rate);
    RandomSource random(7);
    const int clickLength = rate / 50;
    // Stopping 0.05 s before the end leaves room for a burst of 0.02 s, which is written through a
    // bare pointer. At 120 bpm and 2 seconds the clicks are at 0.5, 1.0 and 1.5.
    for (double time = 60 / bpm; time + 0.05 < seconds; time += 60 / bpm) {
        float* click = &sound.samples[std::llround(time * rate)];
        const float loudness = random.Range(0.5f, 0.9f);
        for (int i = 0; i < clickLength; ++i) {
            click[i] = random.Range(-loudness, loudness) * (clickLength - i) / clickLength;
        }
    }
    return sound;
}

std::vector<double> TestSound::HitTimes(double bpm, double seconds) {
    std::vector<double> times;
    // An eighth note lasts 30 / bpm seconds, so counting from 2 starts one beat in. At 120 bpm and
    // 2 seconds the hits are 0.5, 0.75, 1.0 and 1.25; 1.5 is left out because half a second must
    // remain after a hit.
    for (int eighth = 2; eighth * 30 / bpm + 0.5 < seconds; ++eighth) times.push_back(eighth * 30 / bpm);
    return times;
}

TestSound TestSound::Drums(double bpm, double seconds, int rate) {
    TestSound sound = Silence(seconds, rate);
    RandomSource random(11);
    const std::vector<double> hits = HitTimes(bpm, seconds);
    for (size_t hit = 0; hit < hits.size(); ++hit) {
        // Kick on the beats that start a half bar, snare on the others, hi-hat on every eighth.
        const bool onBeat = hit % 2 == 0;
        const bool kick = onBeat && hit % 4 == 0;
        const bool snare = onBeat && !kick;
        const double accent = random.Range(0.7f, 1.0f);
        const auto first = static_cast<size_t>(std::llround(hits[hit] * rate));
        const size_t length = std::min<size_t>(rate / 4, sound.samples.size() - first);
        double phase = 0;
        float lastNoise = 0;
        for (size_t i = 0; i < length; ++i) {
            const double time = static_cast<double>(i) / rate;
            const float noise = random.Range(-1.0f, 1.0f);
            // The difference of neighbouring noise samples keeps mostly high frequencies, which
            // gives the thin sound of a hi-hat.
            double value = 0.15 * (noise - lastNoise) * std::exp(-time / 0.03);
            lastNoise = noise;
            if (kick) {
                // The pitch falls from 150 Hz towards 50 Hz. Summing the phase step by step keeps
                // the wave continuous while the frequency changes.
                phase += Turn * (50 + 100 * std::exp(-time / 0.03)) / rate;
                value += 0.6 * std::sin(phase) * std::exp(-time / 0.15);
            }
            if (snare) value += (0.3 * noise + 0.2 * std::sin(Turn * 200 * time)) * std::exp(-time / 0.08);
            // Added, not assigned: above 120 bpm an eighth is shorter than the quarter second a
            // hit may last, so neighbours overlap.
            sound.samples[first + i] += static_cast<float>(accent * value);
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

    // Must outlive the read at the end, as the encoded file lies in it.
    const TempFolder folder;
    SF_INFO info{.samplerate = rate, .channels = channels, .format = format};
    SNDFILE* file = sf_open((folder / "sound").c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    // This call counts single samples over all channels, not frames, which is why it takes the
    // size of the whole interleaved buffer.
    sf_write_float(file, interleaved.data(), std::ssize(interleaved));
    sf_close(file);
    return platform::ReadFile(folder / "sound").value();
}

std::string Transcode(std::string_view bytes, const std::string& options, const std::string& extension) {
    const TempFolder folder;
    const std::filesystem::path from = folder / "from", to = folder / ("to" + extension);
    platform::ReplaceFile(from, bytes);
    // The paths are quoted but the options are not, so the shell splits them into separate
    // arguments. A run stopped by the timeout ends with a non-zero status and throws like any
    // other failure.
    const std::string command = fmt::format("timeout 120 ffmpeg -nostdin -v error -y -i '{}' {} '{}'",
                                            from.string(), options, to.string());
    if (Process(command).Wait() != 0) throw std::runtime_error(command);
    return platform::ReadFile(to).value();
}

void MakeSparseWave(const std::filesystem::path& file, std::uintmax_t size) {
    std::string header;
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) header += static_cast<char>(value >> (8 * byte) & 0xFF);
    };
    constexpr std::uint32_t rate = 44100, channels = 2, bytesPerSample = 2;
    // The header takes 44 bytes, and the RIFF size written below is data + 36. Capping data at
    // 0xFFFFFFFF - 36 keeps that sum within 32 bits: a file of 5 GiB states 4294967259 bytes of
    // sound.
    const auto data = static_cast<std::uint32_t>(std::min<std::uintmax_t>(size - 44, 0xFFFFFFFF - 36));
    header += "RIFF";
    put(data + 36, 4);
    header += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * bytesPerSample, 4);
    put(channels * bytesPerSample, 2);
    put(8 * bytesPerSample, 2);
    header += "data";
    put(data, 4);
    platform::ReplaceFile(file, header);
    std::filesystem::resize_file(file, size);
}

std::uintmax_t SparseWave::Make(const std::filesystem::path& file) const {
    std::string header;
    const auto put = [&](std::uintmax_t value, int bytes) {
        // Lowest byte first, as WAV wants, and higher bytes are dropped. A data size of 5 GiB in a
        // field of 4 bytes is thus stored as 1 GiB.
        for (int byte = 0; byte < bytes; ++byte) header += static_cast<char>(value >> (8 * byte) & 0xFF);
    };
    const auto frameBytes = static_cast<std::uintmax_t>(channels * bits / 8);
    const std::uintmax_t data = static_cast<std::uintmax_t>(std::llround(seconds * rate)) * frameBytes;
    const std::uintmax_t junkChunk = junk > 0 ? 8 + junk : 0;
    const std::uintmax_t size = 44 + data + beyond + junkChunk;
    header += "RIFF";
    put(size - 8, 4);  // wraps as a writer's would
    header += "WAVEfmt ";
    put(16, 4);
    put(floating ? 3 : 1, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * frameBytes, 4);
    put(frameBytes, 2);
    put(bits, 2);
    header += "data";
    put(data, 4);
    // Sound longer than the data chunk is cut; shorter sound leaves zeros after it once the file
    // is resized.
    platform::ReplaceFile(file, header + sound.substr(0, data));
    std::filesystem::resize_file(file, size);
    if (junkChunk > 0) {
        // Opened for reading as well, because opening for writing alone would empty the file. Only
        // the chunk's 8 byte header is written; its body is the zeros from the resize.
        std::fstream tail(file, std::ios::binary | std::ios::in | std::ios::out);
        tail.seekp(static_cast<std::streamoff>(44 + data + beyond));
        header.clear();
        header += "JUNK";
        put(junk, 4);
        tail << header;
    }
    return size;
}

double FirstSoundIn(const AudioClip& clip, double from) {
    const std::vector<float> stereo = clip.ReadAll();
    // Samples alternate left and right, so a frame's index is doubled and the search steps by 2,
    // listening to the left channel only.
    auto at = static_cast<size_t>(std::llround(from * clip.Frequency())) * 2;
    while (at < stereo.size() && std::abs(stereo[at]) < 0.02f) at += 2;
    return static_cast<double>(at / 2) / clip.Frequency();
}

Recording::Recording(const std::filesystem::path& file) {
    const AudioClipPtr clip = AudioClip::FromFile(file);
    if (!clip) throw std::runtime_error("No recording at " + file.string());
    rate = clip->Frequency();
    const std::vector<float> stereo = clip->ReadAll();
    for (size_t i = 0; i < stereo.size(); i += 2) samples.push_back(stereo[i]);
}

double Recording::Length() const { return static_cast<double>(samples.size()) / rate; }

// Correlates a window of rate / 20 samples with a rotating unit vector. A sine of amplitude A sums
// to about A * count / 2 whatever its phase, so doubling and dividing by count gives A back, and a
// `Tone` reads about 1. At 44100 Hz the window is 2205 samples, in which 440 Hz makes 22 whole
// turns. `at` throws when the window passes either end, so `time` must keep about 25 ms from both.
double Recording::LevelOf(double hertz, double time) const {
    const int count = rate / 20;
    const auto first = std::llround(time * rate) - count / 2;
    std::complex<double> sum;
    for (int i = 0; i < count; ++i)
        sum += std::polar(1.0, Turn * hertz * i / rate) * double{samples.at(first + i)};
    return 2 * std::abs(sum) / count / TestSound::ToneLevel;
}

double Recording::FirstSound(double from, float threshold) const {
    size_t at = std::llround(from * rate);
    while (at < samples.size() && std::abs(samples[at]) < threshold) ++at;
    return static_cast<double>(at) / rate;
}

double Recording::FirstQuietSound(double from, float loudest) const {
    constexpr float Silent = 0.005f, Audible = 0.02f;
    const size_t quiet = rate / 1000;
    size_t silentFor = 0;
    for (size_t at = std::llround(from * rate); at < samples.size(); ++at) {
        const float level = std::abs(samples[at]);
        // Only the sample that breaks the silence is judged. A loud sound resets the count as it
        // begins, so its own quieter samples later on don't pass for a blip. Silence is counted
        // from `from` on, not before it.
        if (level >= Audible && level < loudest && silentFor >= quiet) return static_cast<double>(at) / rate;
        silentFor = level < Silent ? silentFor + 1 : 0;
    }
    return Length();
}

}  // namespace fivelane
