#pragma once

// Which items a chart row puts on the road, and where each stands relative to the row's road point.

#include <optional>

#include "core/tables/NoteData.h"
#include "engine/Math.h"

namespace fivelane {

enum class MoveObstacleType {
    noMove,
    leftOne,
    leftTwo,
    rightOne,
    rightTwo,
    leftThree,
    rightThree,
    leftFour,
    rightFour
};

/// A moving wall goes `offset` sideways and back, `legs` ways in all.
struct WallSweep {
    float offset = 0;
    int legs = 0;
};
WallSweep SweepOf(MoveObstacleType type);

struct Placement {
    int code = 0;
    int lane = 0;
    Vec3 position{};               ///< of the item's body
    std::optional<float> dropsTo;  ///< the height it falls to once placed
    MoveObstacleType obstacleType = MoveObstacleType::noMove;
    int doorValue = 0;  ///< of a mileage door
};

/// Whether the row's items stand raised.
inline bool GetItemPositionY(const NoteData& row) { return row.LineY == 1; }

/// A drift has no item and ends its row, unless `showDrift` is set and it is the first thing placed.
/// Unknown codes are left out.
std::vector<Placement> PlacementsOf(const NoteData& row, bool showDrift = false);

}  // namespace fivelane
