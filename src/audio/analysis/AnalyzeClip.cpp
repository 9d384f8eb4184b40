#include "audio/analysis/AnalyzeClip.h"

#include <algorithm>
#include <array>

#include "audio/analysis/DIYUtil.h"

namespace fivelane {
namespace {

// The flux and the envelope are final only this many frames behind the newest one.
constexpr int BeatLag = 10;
constexpr int SectionLag = 350;

/// The samples that end where a frame begins. The first two frames both see the start of the clip.
class SlidingWindow {
public:
    explicit SlidingWindow(const AudioClip& clip) : reader(clip.OpenReader()) { reader->Read(samples); }

    /// Frames must be asked for in order.
    std::span<const float> At(int frame) {
        const std::int64_t frameStart = std::int64_t{frame} * frameSpacing * platform::StereoChannels;
        const std::int64_t step = std::max<std::int64_t>(0, frameStart - fftWindowSize) - start;
        std::shift_left(samples.begin(), samples.end(), step);
        reader->Read(std::span(samples).last(step));
        start += step;
        return samples;
    }

private:
    std::unique_ptr<platform::SampleReader> reader;
    std::array<float, fftWindowSize> samples{};
    std::int64_t start = 0;
};

}  // namespace

int CountFrames(const AudioClip& clip) { return static_cast<int>(clip.Samples() / frameSpacing); }

std::optional<DIYSongData> AnalyzeClip(const AudioClip& clip, const AnalysisPlan& plan,
                                       const std::stop_token& stop) {
    DIYSongData song{.beatTracker = BeatTracker(FrameLength(clip.Frequency())), .length = CountFrames(clip)};
    std::vector<Analysis> bands;
    for (const Band& band : plan.bands) bands.emplace_back(band, song.length);
    const AnalysisData& all = bands[static_cast<size_t>(OnsetType::All)].analysisData;

    SlidingWindow window(clip);
    DIYUtil::Spectrum spectrum(fftWindowSize);
    for (int frame = 0; frame < song.length; ++frame) {
        if (stop.stop_requested()) return std::nullopt;
        const std::span<const float> magnitudes = spectrum.GetSpectrum(window.At(frame));
        for (Analysis& band : bands) band.Analyze(magnitudes, frame);
        if (plan.calculateTempo && frame >= BeatLag) song.beatTracker.TrackBeat(all.flux[frame - BeatLag]);
        if (frame >= SectionLag) song.segmenter.DetectChanges(all, frame - SectionLag);
    }
    song.beatTracker.FillStart();
    song.beatTracker.FillEnd();

    for (Analysis& band : bands) song.analyses.push_back(std::move(band.analysisData));
    return song;
}

}  // namespace fivelane
