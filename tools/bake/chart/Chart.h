#pragma once

// A note chart as the bake makes it. Times are in milliseconds from the start of the song.

#include <array>
#include <string>
#include <vector>

namespace fivelane::bake {

constexpr int LaneCount = 5;
constexpr int MiddleLane = 2;

/// The item codes that shipped charts use. The others would mislead a player: 1103, 5001 and 5002 count
/// as notes taken but not toward the total, and the other moving walls are judged where they do not stand.
enum class Item {
    None = 0,
    Note = 1101,
    BoxNote = 1102,
    Wall = 1201,
    Barrier = 1203,
    ShortSweeper = 1205,  ///< Swings two lanes to the right and back.
    LeftSweeper = 1208,   ///< Swings from the rightmost lane across the road and back.
    RightSweeper = 1209,  ///< Likewise from the leftmost lane.
    HopPad = 1301,
    Trophy = 1501,
    GoldPack = 1502,
    Gem = 1503,
    CarDoor = 1701,  ///< Stands in the middle lane and spans the road, as does the colour door.
    ColorDoor = 1702,
    AddDoor = 1703,  ///< From here to ColorChoice, a door covers its lane and the next to the right.
    SubtractDoor = 1704,
    MultiplyDoor = 1705,
    DivideDoor = 1706,
    CarChoice = 1707,
    ColorChoice = 1708,
    DriftLeft = 2601,
    DriftRight = 2602,
    Flash = 5003,  ///< Fills every lane, as does the ramp.
    Block = 5004,  ///< Fills two lanes.
    Ramp = 5005,
};

bool IsNote(Item item);
/// Whether it crashes the car.
bool IsWall(Item item);

/// The lanes that hold the left and the right door of a pair. The middle lane passes between them.
constexpr int LeftDoorLane = 0;
constexpr int RightDoorLane = 3;

struct Row {
    int time = 0;
    std::array<Item, LaneCount> lanes{};
    int during = 0;  ///< The length of a hop or a drift.
    bool raised = false;
    int color = 1;  ///< 1 to 3.
    int left = 0;   ///< The value of the left mileage door.
    int right = 0;

    bool Holds(Item item) const;
    bool HoldsNote() const;
};

struct Jump {
    int time = 0;
    int flight = 0;
};

struct Chart {
    std::vector<Row> rows;
    std::vector<Jump> jumps;
};

int NoteCount(const Chart& chart);

/// The mileage at the finish for a player who takes every note and the better door of every pair.
double BestMileage(const Chart& chart);

/// The chart as the table that the game loads.
std::string ChartTable(const Chart& chart);

}  // namespace fivelane::bake
