#pragma once

#include "audio/analysis/ClipAnalyzer.h"
#include "engine/sound/AudioSource.h"

namespace fivelane {

class AnalysisEventProvider;

/// Analyses a clip and, while it plays on this object's source, reports what is heard to the enabled
/// `AnalysisEventProvider`s. `bpm` and `beatLength` are those of the beat that comes next.
class SongAnalyzer : public ClipAnalyzer {
public:
    /// With both on, analyses are cached in the data folder by the clip's name.
    bool preCalculate = false;
    bool storeAnalyses = false;

    /// Providers look at most this many frames ahead, less a margin. Never below `LeastLead`.
    int Lead() const { return lead; }
    void SetLead(int frames) { lead = std::max(frames, LeastLead); }
    static constexpr int LeastLead = 300;

    /// Holds the clip: play, pause, volume and pitch are its own.
    AudioSource& Source() const { return *audioSource; }
    void Play() { audioSource->Play(); }
    void Stop() { audioSource->Stop(); }

    int currentFrame = 0;
    float interpolation = 0;  ///< How far through `currentFrame`.

    using ClipAnalyzer::TimeSeconds;
    float TimeSeconds() const { return TimeSeconds(currentFrame); }

    const BeatTracker& beatTracker() const { return Song().beatTracker; }
    const Segmenter& segmenter() const { return Song().segmenter; }

    enum class SpectrumWindow { Rectangular, Hann };
    /// Fills `magnitudes`, a power of two of them, with the spectrum of the left (0) or right (1) channel
    /// where the source is playing. It decodes on the spot, so it is for developer views only.
    void GetSpectrum(std::span<float> magnitudes, int channel, SpectrumWindow window) const;

protected:
    void OnCreate() override;
    void OnFrame() override;

    std::filesystem::path CacheFolder() const override;
    void OnSongChanging() override;
    void OnSongLoaded() override;

private:
    void InitProvider(AnalysisEventProvider& provider);
    void FollowPlayback();
    void PassData();

    Ref<AudioSource> audioSource;
    int lead = LeastLead;
    int lastDataFrame = 0;  // the last frame the providers were told of
};

}  // namespace fivelane
