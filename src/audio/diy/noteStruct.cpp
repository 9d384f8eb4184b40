/*
 * Builds the kinds of row a chart is made of and recognises them again by their lane codes. The
 * factories start from RowAt, so fields they do not set keep their defaults. The tests look at
 * single lanes, and so depend on where the factories put their codes.
 */
#include <algorithm>
#include <array>

#include "audio/diy/ChartRules.h"
#include "core/tables/ItemCodes.h"

namespace fivelane {
namespace {

using namespace item;

constexpr int GemPercent = 31;
constexpr int MillisecondsPerJumpUnit = 700;

// Does nothing when firstLane is beyond lastLane. The base walls rely on this: a draw of 0 for a
// note in lane 1 asks for lanes 6 to 5, which means no walls.
void Fill(noteStruct& row, int firstLane, int lastLane, int code) {
    for (int lane = firstLane; lane <= lastLane; ++lane) row.Lane(lane) = code;
}

/// Walls stand at the far side of the road, and leave the lane next to the note free.
void AddBaseWalls(noteStruct& row, int lane, RandomSource& random) {
    switch (lane) {
        case 1: return Fill(row, 6 - random.Range(0, 4), 5, Wall);
        case 2: return Fill(row, 6 - random.Range(0, 3), 5, Wall);
        case 4: return Fill(row, 1, random.Range(0, 3), Wall);
        case 5: return Fill(row, 1, random.Range(0, 4), Wall);
        default: row.Line1 = row.Line5 = Wall;
    }
}

/// Closes the road on one side of the note.
void AddExtraWalls(noteStruct& row, int lane, RandomSource& random) {
    // A note in lane 5 can only be closed on the left and one in lane 1 only on the right. For
    // lane 3 closed on the left, lanes 1 and 2 join the base wall in lane 5, and lane 4 stays
    // open.
    const bool left = lane == 5 || (lane != 1 && random.Value() > 0.5f);
    Fill(row, left ? 1 : lane + 1, left ? lane - 1 : 5, Wall);
}

int DrawDoorValue(RandomSource& random) {
    const int roll = random.Range(0, 100);
    return roll <= 33 ? 20 : roll <= 66 ? 30 : 50;
}

noteStruct RowAt(int startTime) {
    noteStruct row;
    row.StartTime = startTime;
    return row;
}

}  // namespace

noteStruct noteStruct::CreateNote(int lane, int startTime, float addObstacleRate, RandomSource& random) {
    noteStruct row = RowAt(startTime);
    row.Lane(lane) = random.Range(0, 100) < GemPercent ? Coin : Note;
    // Drawn before the base walls take their own draws. Swapping the two would give another chart
    // from the same random sequence. A rate of 0 takes no draw at all.
    const bool extraWalls = addObstacleRate > 0 && random.Value() <= addObstacleRate;
    AddBaseWalls(row, lane, random);
    if (extraWalls) AddExtraWalls(row, lane, random);
    return row;
}

noteStruct noteStruct::AddDoorNote(int startTime, Door type, RandomSource& random) {
    noteStruct row = RowAt(startTime);
    if (type != Door::Pair) {
        row.Line3 = type == Door::Car ? CarDoor : ColorDoor;
        return row;
    }
    const bool minusOnLeft = random.Range(0, 100) <= 50;
    row.Line1 = minusOnLeft ? MinusDoor : PlusDoor;
    row.Line4 = minusOnLeft ? PlusDoor : MinusDoor;
    // The two values are drawn separately, so they may be equal.
    row.Left = DrawDoorValue(random);
    row.Right = DrawDoorValue(random);
    return row;
}

noteStruct noteStruct::CopyNoteAddCup(const noteStruct& row) {
    noteStruct cup = RowAt(row.StartTime);
    int lane = 1;
    for (const int code : row.Lines()) {
        cup.Lane(lane++) = code == Note || code == Coin ? Trophy : code;
    }
    return cup;
}

noteStruct noteStruct::ReplaceJump(int during, int startTime) {
    noteStruct row = RowAt(startTime);
    Fill(row, 1, 5, Jump);
    // A `during` of 2 makes 1400 ms.
    row.During = static_cast<float>(during * MillisecondsPerJumpUnit);
    return row;
}

// Lanes count from 1, hence the subtraction. `at` throws for a lane outside 1 to 5.
int& noteStruct::Lane(int lane) { return *std::array{&Line1, &Line2, &Line3, &Line4, &Line5}.at(lane - 1); }

bool noteStruct::IsEmpty() const { return Lines() == std::array<int, 5>{}; }

// One lane is enough to tell, because ReplaceJump fills all five.
bool noteStruct::IsJump() const { return Line1 == Jump; }

bool noteStruct::IsDoor() const { return IsMileageDoor(Line1) || IsRoadWideDoor(Line3); }

}  // namespace fivelane
