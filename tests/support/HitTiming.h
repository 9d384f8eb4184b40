#pragma once

// When each hit sounds against its note, in a recording of a run's mix, also across pauses.
//
//     const MarkedRun marked = MarkSongAndHits(song, offsetSeconds);  // on the prepare screen
//     ... play the run with `Options::record` set, pausing as you like, and quit ...
//     const auto delays = HitDelays(Recording(file), marked, offsetSeconds);

#include <optional>
#include <vector>

#include "core/tables/SongData.h"
#include "support/Sounds.h"

namespace fivelane {

struct MarkedRun {
    std::vector<double> notes;    ///< song times of the chart's note rows, in seconds
    std::vector<double> markers;  ///< song times of the quiet blips that show where the song is heard
};

/// Makes the loaded run's mix nothing but loud blips at the hits of notes and a song of quiet blips, placed
/// where the hits of a run at that timing offset, in seconds, leave room. Call it on the prepare screen.
MarkedRun MarkSongAndHits(const SongLevelData& song, double offset);

/// For each note, how long after it is heard in the song its hit sounds, in seconds. It is empty for a note
/// that the song's blips cannot place, because a pause fell between the last of them and the note.
std::vector<std::optional<double>> HitDelays(const Recording& mix, const MarkedRun& marked, double offset);

}  // namespace fivelane
