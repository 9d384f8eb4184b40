#pragma once

#include <optional>
#include <stop_token>
#include <vector>

#include "audio/analysis/AnalysisSignal.h"
#include "audio/analysis/DIYSongData.h"
#include "engine/sound/AudioClip.h"

namespace fivelane {

/// The four bands that every analysis has, and their places in its results.
enum class OnsetType { Low, Mid, High, All };

struct AnalysisPlan {
    /// Begins with the four of `OnsetType`.
    std::vector<Band> bands = {{0, 30, "low"}, {30, 350, "mid"}, {370, 900, "high"}, {0, 350, "all"}};
    bool calculateTempo = true;
};

/// The whole frames in a clip once it is at `AnalysisRate`. A frame is always a thirtieth of a second.
int CountFrames(const AudioClip& clip);

/// Analyses a clip as it decodes it, holding a few blocks of samples and a few values for each frame. Slow:
/// not for the main thread. The result has no name yet; it is nothing when `stop` was asked for.
std::optional<DIYSongData> AnalyzeClip(const AudioClip& clip, const AnalysisPlan& plan = {},
                                       const std::stop_token& stop = {});

/// The same, while another thread decodes the clip into `pipe` with `FeedPipe`: about as fast as the decoding
/// alone.
std::optional<DIYSongData> AnalyzeClip(const AudioClip& clip, SignalPipe& pipe, const AnalysisPlan& plan,
                                       const std::stop_token& stop);

}  // namespace fivelane
