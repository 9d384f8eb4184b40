/*
 * Follows the audio source through an analysed song and reports to the live event providers. Each
 * frame the base class does its work first; then the play position becomes an analysis frame, and
 * providers hear of the position before the events. A song is announced to live providers when it
 * loads, and to others when they are enabled.
 */
#include "audio/analysis/SongAnalyzer.h"

#include <numbers>

#include "audio/analysis/AnalysisEventProvider.h"
#include "audio/analysis/DIYUtil.h"
#include "engine/CurrentPlatform.h"
#include "engine/scene/Object.h"

namespace fivelane {
namespace {

constexpr int LeadMargin = 25;

/// Walks a copy of the list, since a listener may switch providers on and off.
void ForEachProvider(const std::function<void(AnalysisEventProvider&)>& visit) {
    for (const auto& provider : std::vector(AnalysisEventProvider::eventProviders())) {
        if (provider && provider->Live()) visit(*provider);
    }
}

}  // namespace

void SongAnalyzer::OnCreate() {
    audioSource = GetObject().GetOrAdd<AudioSource>();
    AnalysisEventProvider::OnEventProviderEnabled().Subscribe(*this, &SongAnalyzer::InitProvider);
}

std::filesystem::path SongAnalyzer::CacheFolder() const {
    return preCalculate && storeAnalyses ? CurrentPlatform().paths.data : std::filesystem::path();
}

void SongAnalyzer::OnSongChanging() {
    currentFrame = lastDataFrame = 0;
    // A longer lead set for the last song does not carry over in this mode.
    if (preCalculate) lead = LeastLead;
}

void SongAnalyzer::OnSongLoaded() {
    audioSource->Stop();
    audioSource->SetClip(clip);
    ForEachProvider([this](AnalysisEventProvider& provider) { InitProvider(provider); });
}

void SongAnalyzer::InitProvider(AnalysisEventProvider& provider) {
    if (songLoaded()) provider.BeginSong(clip->name, totalFrames());
}

void SongAnalyzer::OnFrame() {
    ClipAnalyzer::OnFrame();
    if (songLoaded()) FollowPlayback();
}

void SongAnalyzer::FollowPlayback() {
    // The frames count samples at the rate of the analysis, not the clip's.
    const std::int64_t sampleIndex = audioSource->TimeSamples() * AnalysisRate / clip->Frequency();
    // Two seconds into a 48 kHz clip, sample 96000 becomes 88200, which is the start of frame 60.
    currentFrame = static_cast<int>(sampleIndex / frameSpacing);
    interpolation = static_cast<float>(sampleIndex % frameSpacing) / frameSpacing;
    // Returning here means that nothing more is reported once the last frame is reached.
    if (currentFrame >= totalFrames() - 1) return Stop();

    const Beat next = beatTracker().NextBeat(currentFrame);
    bpm = next.bpm;
    beatLength = next.length;
    // While paused the position is still tracked, but `lastDataFrame` stands still, so the frames
    // in between are reported on resuming.
    if (audioSource->IsPlaying()) PassData();
}

void SongAnalyzer::PassData() {
    ForEachProvider([this](AnalysisEventProvider& provider) {
        // The least lead of 300 lets providers look 275 frames ahead.
        provider.FollowPosition(Song(), currentFrame, interpolation, lead - LeadMargin);
    });
    // One displayed frame can span several analysis frames: going from 10 to 13 reports 11, 12 and
    // 13, so no event is skipped.
    for (int frame = lastDataFrame + 1; frame <= currentFrame; ++frame) {
        ForEachProvider(
            [&](AnalysisEventProvider& provider) { provider.PassEvents(Song(), frame + provider.offset); });
    }
    // After a jump back the loop above does nothing, and this makes the repeated stretch report
    // its events again.
    lastDataFrame = currentFrame;
}

void SongAnalyzer::GetSpectrum(std::span<float> magnitudes, int channel, SpectrumWindow window) const {
    std::ranges::fill(magnitudes, 0.0f);
    if (!audioSource->IsPlaying()) return;

    std::vector<float> signal(2 * magnitudes.size());
    std::vector<float> stereo(signal.size() * platform::StereoChannels);
    // The window ends at the play position, counted in the clip's own samples.
    audioSource->Clip()->OpenReader(audioSource->TimeSamples() - std::ssize(signal))->Read(stereo);
    for (size_t i = 0; i < signal.size(); ++i) {
        const double sine =
            std::sin(std::numbers::pi * static_cast<double>(i) / static_cast<double>(signal.size()));
        // The squared sine is 0 at the start and 1 in the middle, which softens the cut edges of
        // the window.
        const float weight = window == SpectrumWindow::Hann ? static_cast<float>(sine * sine) : 1;
        signal[i] = weight * stereo[i * platform::StereoChannels + (channel == 0 ? 0 : 1)];
    }
    RealFFT(signal.size()).Forward(signal);
    // For 512 magnitudes, 1024 samples are transformed: DC goes first, bins 1 to 511 follow, and
    // the Nyquist term is left out.
    magnitudes[0] = std::abs(signal[0]);
    DIYUtil::SpectrumMagnitude(signal, magnitudes.subspan(1));
}

}  // namespace fivelane
