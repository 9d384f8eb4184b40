/*
 * Answers questions about finished rows and writes them out as the game's table. BestMileage
 * follows a perfect run through the rows in order, and the designer calls it repeatedly to tune
 * the door values.
 */
#include "bake/chart/Chart.h"

#include <algorithm>

#include "bake/Table.h"

namespace fivelane::bake {
namespace {

constexpr double StartMileage = 100;

double ThroughDoor(double mileage, Item door, int value) {
    if (door == Item::AddDoor) return mileage + value;
    if (door == Item::MultiplyDoor) return mileage * value;
    // Subtract and divide doors count as no change, which is enough because the caller keeps the
    // better side: at 100, +20 against -30 gives 120.
    return mileage;
}

}  // namespace

bool IsNote(Item item) { return item == Item::Note || item == Item::BoxNote; }

// The range test relies on the wall codes being contiguous in the enum; Block lies outside it.
bool IsWall(Item item) { return (item >= Item::Wall && item <= Item::RightSweeper) || item == Item::Block; }

bool Row::Holds(Item item) const { return std::ranges::count(lanes, item) > 0; }

bool Row::HoldsNote() const { return std::ranges::any_of(lanes, IsNote); }

int NoteCount(const Chart& chart) { return int(std::ranges::count_if(chart.rows, &Row::HoldsNote)); }

double BestMileage(const Chart& chart) {
    double mileage = StartMileage;
    for (const Row& row : chart.rows) {
        mileage = std::max(ThroughDoor(mileage, row.lanes[LeftDoorLane], row.left),
                           ThroughDoor(mileage, row.lanes[RightDoorLane], row.right));
        // A row adds at most 1, after its doors; gems and trophies add nothing.
        mileage += row.HoldsNote();
    }
    return mileage;
}

std::string ChartTable(const Chart& chart) {
    Table table(Split("StartTime During LineY Line1 Line2 Line3 Line4 Line5 Color Left Right", ' '));
    for (const Row& row : chart.rows) {
        const auto code = [&](int lane) { return int(row.lanes[lane]); };
        // The cells must follow the order of the column names above.
        table.AddRow(Cells(row.time, row.during, int(row.raised), code(0), code(1), code(2), code(3), code(4),
                           row.color, row.left, row.right));
    }
    return table.Text();
}

}  // namespace fivelane::bake
