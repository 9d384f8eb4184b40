#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/analysis/Analysis.h"
#include "audio/analysis/BeatTracker.h"
#include "audio/analysis/Segmenter.h"

namespace fivelane {

/// The complete analysis of one clip, and its cache file. Any thread.
struct DIYSongData {
    std::vector<AnalysisData> analyses;  ///< Low, mid, high, all, then any added bands.
    BeatTracker beatTracker;
    Segmenter segmenter;
    std::string name;
    int length = 0;  ///< In frames.

    /// Null when there is no band of that name.
    const AnalysisData* GetAnalysis(std::string_view band) const;

    /// Creates or replaces the cache file of `name` in `folder`. Returns whether that worked.
    bool Serialize(const std::filesystem::path& folder) const;

    /// Nothing when the file is missing, damaged or of another format.
    static std::optional<DIYSongData> Deserialize(const std::filesystem::path& folder, std::string_view name);
};

/// The stored form of `SongAnalyzerLite`'s results.
using SongData = DIYSongData;

}  // namespace fivelane
