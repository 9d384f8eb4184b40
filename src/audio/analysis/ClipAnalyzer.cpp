/*
 * Runs a clip's analysis in the background and publishes the result on a later frame. A new song
 * starts two jobs joined by a pipe: one decodes, the other restores a cached result or analyses
 * what arrives. The frame callback polls the second job, stores its song and then notifies the
 * subclass and the listeners.
 */
#include "audio/analysis/ClipAnalyzer.h"

#include <algorithm>

#include "engine/CurrentPlatform.h"
#include "platform/Log.h"

namespace fivelane {
namespace {

/// `pipe` brings the clip's samples; it is closed on the way out.
DIYSongData RestoreOrAnalyze(const AudioClip& clip, const std::string& name, const AnalysisPlan& plan,
                             const std::filesystem::path& cacheFolder, SignalPipe& pipe,
                             const std::stop_token& stop) {
    if (!cacheFolder.empty()) {
        std::optional<DIYSongData> cached = DIYSongData::Deserialize(cacheFolder, name);
        // Bands are looked up by position, so a cached song must have the same names in the same
        // order.
        if (cached && cached->length == CountFrames(clip) &&
            std::ranges::equal(cached->analyses, plan.bands, {}, &AnalysisData::name, &Band::name)) {
            // Nobody will read the pipe now, and a decoder waiting on a full one must be released.
            pipe.Close();
            return std::move(*cached);
        }
    }
    std::optional<DIYSongData> song = AnalyzeClip(clip, pipe, plan, stop);
    if (!song) return {};
    song->name = name;
    // A result from a clip that could not be read properly is used but not kept, or later loads
    // would restore it.
    if (!cacheFolder.empty() && !clip.ReadFailed()) song->Serialize(cacheFolder);
    return std::move(*song);
}

}  // namespace

void ClipAnalyzer::NewSong(AudioClipPtr newClip) {
    clip = std::move(newClip);
    loaded = false;
    song = {};
    job = {};
    decoding = {};
    OnSongChanging();
    if (!clip) return;

    // One job decodes while the other analyses what has been decoded.
    auto pipe = std::make_shared<SignalPipe>();
    decoding = CurrentPlatform().jobs.Run([clip = clip, pipe](const std::stop_token& stop) {
        FeedPipe(*clip, *pipe, stop);
        return true;
    });
    // The job gets its own copy of the plan, so bands added meanwhile affect only the next song.
    job = CurrentPlatform().jobs.Run([clip = clip, name = clip->name, plan = plan, cache = CacheFolder(),
                                      pipe](const std::stop_token& stop) {
        return RestoreOrAnalyze(*clip, name, plan, cache, *pipe, stop);
    });
}

void ClipAnalyzer::OnFrame() {
    if (!job.IsDone()) return;
    decoding = {};
    try {
        song = job.Take();
    } catch (const std::exception& error) {
        // Whoever is waiting gets a song with nothing in it.
        Log::Error("Could not analyse {}: {}", clip->name, error.what());
        // Empty bands keep `BandOf` from throwing once the song counts as loaded.
        song.analyses.resize(plan.bands.size());
    }
    // Set before the callbacks, which may read the results; the subclass goes first so that its
    // values are ready for listeners.
    loaded = true;
    OnSongLoaded();
    OnReadyToPlay.Raise();
}

void SongAnalyzerLite::OnSongLoaded() {
    const auto& beats = Song().beatTracker.beats();
    bpm = beatLength = 0;
    if (beats.empty()) return;
    for (const auto& [frame, beat] : beats) {
        bpm += beat.bpm;
        beatLength += beat.length;
    }
    bpm /= static_cast<float>(beats.size());
    beatLength /= static_cast<float>(beats.size());
}

}  // namespace fivelane
