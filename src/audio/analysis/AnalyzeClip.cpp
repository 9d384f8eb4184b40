#include "audio/analysis/AnalyzeClip.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "audio/analysis/DIYUtil.h"

namespace fivelane {
namespace {

// The flux and the envelope are final only this many frames behind the newest one.
constexpr int BeatLag = 10;
constexpr int SectionLag = 350;

// The mono samples that one frame's spectrum is taken from.
constexpr int WindowSamples = fftWindowSize / platform::StereoChannels;

/// Measures each band in every frame's spectrum as the samples come in. A frame's window is the samples that
/// end where the frame begins; the first two frames both take the start of the clip.
class BandMeter {
public:
    BandMeter(const std::vector<Analysis>& bands, int frames, int frequency)
        : bands(bands),
          frames(frames),
          resampler(frequency),
          levels(bands.size(), std::vector<float>(frames)) {}

    /// Samples at the clip's own rate.
    void Add(std::span<const float> block) {
        resampler.Process(block, signal);
        Measure(false);
    }

    /// Measures the frames left, after the last block.
    void Finish() {
        resampler.Flush(signal);
        Measure(true);
        signal = {};
    }

    /// The frames measured so far.
    int Measured() const { return frame; }
    /// By band, then frame.
    const std::vector<std::vector<float>>& Levels() const { return levels; }

private:
    void Measure(bool atEnd) {
        for (; frame < frames; ++frame) {
            const std::int64_t first =
                std::max<std::int64_t>(0, std::int64_t{frame} * frameSpacing - WindowSamples);
            const std::int64_t held = signalStart + std::ssize(signal);
            if (first + WindowSamples > held && !atEnd) break;

            std::span<const float> window = std::span(signal).subspan(first - signalStart);
            if (std::ssize(window) < WindowSamples) {
                // Only a clip shorter than a window ends before one.
                std::ranges::fill(padded, 0.0f);
                std::ranges::copy(window, padded.begin());
                window = padded;
            }
            const std::span<const float> magnitudes = spectrum.GetSpectrum(window.first(WindowSamples));
            for (size_t band = 0; band < bands.size(); ++band)
                levels[band][frame] = bands[band].Measure(magnitudes);
        }
        // What no later frame needs.
        const std::int64_t needed =
            std::max<std::int64_t>(0, std::int64_t{frame} * frameSpacing - WindowSamples);
        const auto unneeded = std::clamp<std::int64_t>(needed - signalStart, 0, std::ssize(signal));
        signal.erase(signal.begin(), signal.begin() + unneeded);
        signalStart += unneeded;
    }

    const std::vector<Analysis>& bands;
    int frames;
    Resampler resampler;
    DIYUtil::Spectrum spectrum{fftWindowSize};
    std::vector<float> signal;  // at the analysis rate, from sample `signalStart` of the clip on
    std::int64_t signalStart = 0;
    std::array<float, WindowSamples> padded{};
    int frame = 0;
    std::vector<std::vector<float>> levels;
};

/// Finds the onsets, the beat and the sections from the measured levels, frame by frame, raised by a gain.
class Follower {
public:
    Follower(const AnalysisPlan& plan, int frames) : plan(plan) {
        song.length = frames;
        for (const Band& band : plan.bands) bands.emplace_back(band, frames);
    }

    const std::vector<Analysis>& Bands() const { return bands; }

    /// Follows the song up to `frames`. False when `stop` asked for it to give up.
    bool FollowTo(int frames, const std::vector<std::vector<float>>& levels, float gain,
                  const std::stop_token& stop) {
        const AnalysisData& all = bands[static_cast<size_t>(OnsetType::All)].analysisData;
        for (; frame < frames; ++frame) {
            if (stop.stop_requested()) return false;
            for (size_t band = 0; band < bands.size(); ++band)
                bands[band].Analyze(levels[band][frame] * gain, frame);
            if (plan.calculateTempo && frame >= BeatLag)
                song.beatTracker.TrackBeat(all.flux[frame - BeatLag]);
            if (frame >= SectionLag) song.segmenter.DetectChanges(all, frame - SectionLag);
        }
        return true;
    }

    DIYSongData Finish() && {
        song.beatTracker.FillStart();
        song.beatTracker.FillEnd();
        for (Analysis& band : bands) song.analyses.push_back(std::move(band.analysisData));
        return std::move(song);
    }

private:
    const AnalysisPlan& plan;
    DIYSongData song{.beatTracker = BeatTracker(FrameLength(AnalysisRate))};
    std::vector<Analysis> bands;
    int frame = 0;
};

/// Hands over the next block of mono samples; false at the end.
using NextBlock = std::function<bool(std::vector<float>&)>;
/// The peak of the whole clip; nothing when its decoding broke off.
using ClipPeak = std::function<std::optional<float>()>;

std::optional<DIYSongData> Analyze(const AudioClip& clip, const AnalysisPlan& plan,
                                   const std::stop_token& stop, const NextBlock& next, const ClipPeak& peak) {
    const int frames = CountFrames(clip);
    Follower follower(plan, frames);
    BandMeter meter(follower.Bands(), frames, clip.Frequency());

    // Most songs are mastered loud enough to be followed as they come. Only at the end is the peak known,
    // and with it whether the clip is quiet and must be followed again, raised.
    for (std::vector<float> block; next(block);) {
        meter.Add(block);
        if (!follower.FollowTo(meter.Measured(), meter.Levels(), 1, stop)) return std::nullopt;
    }
    const std::optional<float> clipPeak = peak();
    if (stop.stop_requested() || !clipPeak) return std::nullopt;
    meter.Finish();

    const float gain = LevelGain(*clipPeak);
    if (gain == 1) {
        if (!follower.FollowTo(frames, meter.Levels(), 1, stop)) return std::nullopt;
        return std::move(follower).Finish();
    }
    // The spectra are linear in the samples, so raising their sums is raising the sound.
    Follower raised(plan, frames);
    if (!raised.FollowTo(frames, meter.Levels(), gain, stop)) return std::nullopt;
    return std::move(raised).Finish();
}

}  // namespace

int CountFrames(const AudioClip& clip) { return static_cast<int>(AnalysisSamples(clip) / frameSpacing); }

std::optional<DIYSongData> AnalyzeClip(const AudioClip& clip, const AnalysisPlan& plan,
                                       const std::stop_token& stop) {
    MonoBlocks decoded(clip);
    return Analyze(
        clip, plan, stop, [&](std::vector<float>& block) { return decoded.Read(block); },
        [&] { return std::optional(decoded.Peak()); });
}

std::optional<DIYSongData> AnalyzeClip(const AudioClip& clip, SignalPipe& pipe, const AnalysisPlan& plan,
                                       const std::stop_token& stop) {
    // However this ends, the decoding must not wait for it.
    const std::unique_ptr<SignalPipe, void (*)(SignalPipe*)> closing(&pipe,
                                                                     [](SignalPipe* open) { open->Close(); });
    return Analyze(
        clip, plan, stop, [&](std::vector<float>& block) { return pipe.Pop(block, stop); },
        [&] { return pipe.Peak(); });
}

}  // namespace fivelane
