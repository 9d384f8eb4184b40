/*
 * Turns one chart row into placements relative to its road point. PlacementsOf walks the lanes
 * from the left, drops empty cells, cells covered by a neighbour and codes with no template, then
 * has PlacementOf work out height, sideways shift, depth and wall movement from the code. SweepOf
 * later turns the wall movement into a distance and a number of legs. Nothing is kept between
 * rows.
 */
#include "run/road/RowPlacement.h"

#include <utility>

#include "core/tables/ItemCodes.h"
#include "run/car/Lanes.h"

namespace fivelane {
namespace {

using enum MoveObstacleType;

constexpr float RaisedHeight = 0.6f;
constexpr float DropHeight = 0.5f;

float RestHeight(int code) {
    constexpr std::array spawnItemLocalPosY{0.14f, 0.15f, 0.0f, 0.0f, 0.0f, 0.0f, 0.12f};
    // The family digit is the last one from `EffectNote` upwards and the hundreds digit below it:
    // a 3 picks the third height, 0. A digit outside 1 to 7 makes `at` throw.
    const int family = code >= item::EffectNote ? code % 10 : code / 100 % 10;
    return spawnItemLocalPosY.at(family - 1);
}

/// Above the rest height, for an item that does not drop in.
float Lift(int code) {
    if (code == item::GoldPack || code == item::Coin || code == item::StreakNote) return 0.1f;
    if (item::IsRoadWideDoor(code)) return 0.41f;
    return code == item::EffectNote ? -0.09f : 0;
}

float Depth(int code) {
    if (item::IsJumpPad(code)) return 0.3f;
    return code == item::CrashBlock ? 0.2f : 0;
}

MoveObstacleType ObstacleTypeOf(int code) {
    constexpr std::array byCode{leftOne,   noMove,     rightOne, rightTwo,
                                leftThree, rightThree, leftFour, rightFour};
    return item::IsMovingWall(code) ? byCode.at(code - item::MovingWall) : noMove;
}

bool HasTemplate(int code) { return std::ranges::count(item::WithTemplate, item::ShownAs(code, false)) > 0; }

/// Items that span several cells are placed from one of them.
bool IsCoveredByNeighbour(int code, int occupiedBefore, int previousCode) {
    // These stand in for a group of cells and are placed from the third occupied cell of the row,
    // whatever its lane.
    if (code == item::StreakNote || code == item::EffectMarker || code == item::WideJumpPad)
        return occupiedBefore != 2;
    // In a run of crash blocks the first one is placed and the rest are covered.
    return code == item::CrashBlock && previousCode == item::CrashBlock;
}

Placement PlacementOf(const NoteData& row, int lane, int code) {
    const bool raised = GetItemPositionY(row);
    const bool twoLanes = item::IsTwoLaneDoor(code) || code == item::CrashBlock;
    const bool drops = (item::IsWall(code) && code != item::MoneyWall) || code == item::BoxNote ||
                       code == item::MoneyNote || (code == item::Note && !raised);
    // A dropping item starts 0.5 above its rest height, so one that rests at 0.14 starts at 0.64
    // and falls to 0.14. In a raised row it starts at 0.6 instead, but keeps the same `dropsTo`.
    const float height = raised ? RaisedHeight : RestHeight(code) + (drops ? DropHeight : Lift(code));
    return {.code = code,
            .lane = lane,
            .position = {LaneX(static_cast<float>(lane) + (twoLanes ? 0.5f : 0)), height, Depth(code)},
            .dropsTo = drops ? std::optional(RestHeight(code)) : std::nullopt,
            .obstacleType = ObstacleTypeOf(code),
            .doorValue = lane < MiddleLane ? row.Left : row.Right};
}

}  // namespace

WallSweep SweepOf(MoveObstacleType type) {
    // Indexed by the enum's value, so the two orders must match. Negative is left. Wider sweeps
    // get fewer legs: one lane gives 5, four lanes give 2.
    constexpr std::array lanesByType{0, -1, -2, 1, 2, -3, 3, -4, 4};
    const int lanes = lanesByType[static_cast<std::size_t>(type)];
    return {static_cast<float>(lanes) * LaneWidth, lanes == 0 ? 0 : 6 - std::abs(lanes)};
}

std::vector<Placement> PlacementsOf(const NoteData& row, bool showDrift) {
    std::vector<Placement> placements;
    int occupied = 0;
    int previousCode = item::Nothing;
    for (int lane = 0; lane < LaneCount; ++lane) {
        const int code = row.Lines()[lane];
        if (code == item::Nothing) continue;
        // The count and the previous code are updated before any cell is skipped, so a cell
        // without a template still counts towards the group tests.
        const bool covered = IsCoveredByNeighbour(code, occupied++, std::exchange(previousCode, code));
        if (covered || !HasTemplate(code)) continue;
        if (item::IsDrift(code) && !(showDrift && placements.empty())) break;
        placements.push_back(PlacementOf(row, lane, code));
    }
    return placements;
}

}  // namespace fivelane
