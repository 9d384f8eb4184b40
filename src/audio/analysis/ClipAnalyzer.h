#pragma once

#include <filesystem>

#include "audio/analysis/AnalyzeClip.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "platform/Jobs.h"

namespace fivelane {

/// What the two analysis components share: it has a clip analysed in the background and holds the result.
/// Its object must be active for the result to arrive.
class ClipAnalyzer : public Component {
public:
    /// An analysis that is under way is abandoned, and never reports.
    void NewSong(AudioClipPtr newClip);

    /// Raised in a later frame, once the results can be read.
    Event<> OnReadyToPlay;

    bool songLoaded() const { return loaded; }
    /// Empty, with no bands, until `songLoaded`.
    const DIYSongData& Song() const { return song; }
    int totalFrames() const { return song.length; }

    /// Each throws until `songLoaded`.
    const AnalysisData& BandOf(OnsetType type) const { return song.analyses.at(static_cast<size_t>(type)); }
    const AnalysisData& low() const { return BandOf(OnsetType::Low); }
    const AnalysisData& mid() const { return BandOf(OnsetType::Mid); }
    const AnalysisData& high() const { return BandOf(OnsetType::High); }
    const AnalysisData& all() const { return BandOf(OnsetType::All); }

    /// These two count from the next song on.
    void AddAnalysis(int start, int end, std::string name) {
        plan.bands.push_back({start, end, std::move(name)});
    }
    void SetCalculateTempo(bool on) { plan.calculateTempo = on; }
    /// Null when there is no such band.
    const AnalysisData* GetAnalysis(std::string_view name) const { return song.GetAnalysis(name); }

    float TimeSeconds(int frame) const { return static_cast<float>(frame) * frameLength; }

    float bpm = 0;
    float beatLength = 0;  ///< In frames.

protected:
    void OnFrame() override;

    /// Where finished analyses are kept and looked for; empty for nowhere.
    virtual std::filesystem::path CacheFolder() const { return {}; }
    virtual void OnSongChanging() {}
    /// Just before `OnReadyToPlay`.
    virtual void OnSongLoaded() = 0;

    AudioClipPtr clip;

private:
    AnalysisPlan plan;
    platform::Job<DIYSongData> job;
    platform::Job<bool> decoding;  // feeds `job`
    DIYSongData song;
    float frameLength = FrameLength(AnalysisRate);
    bool loaded = false;
};

/// The analysis alone: no playback, events or cache. `bpm` and `beatLength` are the means over the song.
class SongAnalyzerLite : public ClipAnalyzer {
protected:
    void OnSongLoaded() override;
};

}  // namespace fivelane
