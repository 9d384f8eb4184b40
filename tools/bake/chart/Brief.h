#pragma once

// What a score asks of its chart.

#include "bake/Sheet.h"
#include "bake/chart/Chart.h"

namespace fivelane::bake {

/// What a difficulty allows. Times are in milliseconds.
struct Demands {
    double pace;       ///< The most rows a second in a drop; other sections take fewer.
    int closestRows;   ///< The least time between two rows.
    int longestRest;   ///< A longer pause in the melody is filled from the backing.
    int timePerLane;   ///< The time given for each lane that the car must move.
    int widestMove;    ///< In lanes.
    int doorRoom;      ///< Kept clear on either side of a door.
    int firstWall;     ///< No wall stands earlier.
    int closestWalls;  ///< The least time between two rows with walls, in a drop.
    int wallDistance;  ///< The fewest lanes from a note to a wall on the side the car is not using.
};

struct Brief {
    int difficulty = 1;  ///< 1 to 3.
    Demands demands;
    std::vector<Item> features;  ///< Each is placed once, in this order, spread over the song.
    std::vector<Item> walls;     ///< Kinds of wall to use besides the plain one.
    bool boxes = false;          ///< Whether the strongest notes of the drops are boxes.
};

Brief ReadBrief(const Sheet& score);

}  // namespace fivelane::bake
