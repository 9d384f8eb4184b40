#pragma once

// How a song's onsets become a note chart. The steps are listed in the order they are applied.

#include <vector>

#include "audio/analysis/Analysis.h"
#include "core/tables/NoteData.h"
#include "engine/Random.h"

namespace fivelane {

/// A generated row. Lanes count from 1 on the left to 5.
struct noteStruct : NoteData {
    /// A note or a gem in `lane` with walls beside it; `addObstacleRate` is the chance of more walls.
    static noteStruct CreateNote(int lane, int startTime, float addObstacleRate, RandomSource& random);

    enum class Door { Pair = 1, Car, Color };
    static noteStruct AddDoorNote(int startTime, Door type, RandomSource& random);

    /// The row with a cup in place of its note or gem.
    static noteStruct CopyNoteAddCup(const noteStruct& row);

    /// A jump across the whole road, of `during` times 700 ms.
    static noteStruct ReplaceJump(int during, int startTime);

    int& Lane(int lane);
    bool IsEmpty() const;
    bool IsJump() const;
    bool IsDoor() const;
};

using ChartRows = std::vector<noteStruct>;

namespace ChartRules {

/// No note comes before this many seconds.
inline constexpr float DIYBeginClipTime = 3;

struct ClipSize {
    std::int64_t samples = 0;  ///< Per channel, at the rate of the analysis.
    float seconds = 0;
};

/// A row for each onset that is strong enough, ranks above `noteRank` and leaves time to get there.
ChartRows PlaceNotes(const AnalysisData& band, ClipSize clip, int noteRank, RandomSource& random);

/// Turns eight rows along the song into doors, and clears the road around each.
void PlaceDoors(ChartRows& rows, float clipSeconds, RandomSource& random);

/// Turns up to three notes into cups. Returns their times in milliseconds, ascending.
std::vector<int> PlaceCups(ChartRows& rows, float clipSeconds);

}  // namespace ChartRules
}  // namespace fivelane
