#pragma once

#include <span>

#include "core/tables/NoteData.h"

namespace fivelane {

/// What the HUD and the results need to know of a chart. A row counts as the first of these that it holds.
struct ChartCount {
    int noteRows = 0;
    int goldPacks = 0;
    int firstGoldTime = 0;         ///< milliseconds; 0 for none
    std::vector<int> trophyTimes;  ///< milliseconds
};

ChartCount CountChart(std::span<const NoteData> rows);

}  // namespace fivelane
