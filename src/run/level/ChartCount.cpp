/*
 * Tallies a chart in one pass over its rows, adding one for each note row but one per cell for
 * gold: a row with three gold cells and no note adds 3 to `goldPacks`.
 */
#include "run/level/ChartCount.h"

#include <algorithm>

#include "core/tables/ItemCodes.h"

namespace fivelane {

ChartCount CountChart(std::span<const NoteData> rows) {
    ChartCount count;
    for (const NoteData& row : rows) {
        const auto cells = [&](int code) { return static_cast<int>(std::ranges::count(row.Lines(), code)); };
        if (cells(item::Note) + cells(item::BoxNote) > 0) {
            ++count.noteRows;
        } else if (cells(item::GoldPack) > 0) {
            count.goldPacks += cells(item::GoldPack);
            if (count.firstGoldTime == 0) count.firstGoldTime = row.StartTime;
        } else if (cells(item::Trophy) > 0) {
            count.trophyTimes.push_back(row.StartTime);
        }
    }
    return count;
}

}  // namespace fivelane
