/*
 * Checks a finished chart and throws at the first rule it breaks. Notes and jumps are checked row
 * by row, then the set of lanes the car could be in is carried from row to row, and last the doors
 * are counted.
 */
#include "bake/chart/Fairness.h"

#include <algorithm>
#include <bitset>

#include "bake/Files.h"

namespace fivelane::bake {
namespace {

constexpr int DoorCars = 2;
/// Of a car's seven colours, doors offer neither the last nor the one it started in.
constexpr int DoorColors = 5;

using Lanes = std::bitset<LaneCount>;

bool IsPrize(Item item) { return IsNote(item) || item == Item::Gem || item == Item::Trophy; }

/// The lanes in which the car may pass `row` without loss.
Lanes GoodLanes(const Row& row) {
    const bool hasPrize = std::ranges::any_of(row.lanes, IsPrize);
    Lanes good;
    for (int lane = 0; lane < LaneCount; ++lane) {
        // A prize makes its own lanes the only good ones, so an empty lane beside a note counts as
        // a loss.
        good[lane] = hasPrize ? IsPrize(row.lanes[lane]) : !IsWall(row.lanes[lane]);
    }
    return good;
}

void RequireWayThrough(const Chart& chart) {
    // The car starts in the middle lane at time 0, so the first row must come later than 0.
    Lanes reachable(1 << MiddleLane);
    int lastTime = 0;
    for (const Row& row : chart.rows) {
        if (row.time <= lastTime) throw BakeError("the row at {} ms is out of order", row.time);
        // Part of a move does not count: 230 ms allows two. Moves beyond the lane count could
        // reach nothing new.
        const int moves = std::min(LaneCount, (row.time - lastTime) / MillisecondsPerLane);
        // Each pass spreads the set one lane both ways, from 00100 to 01110; bits pushed past the
        // edge are dropped.
        for (int move = 0; move < moves; ++move) reachable |= reachable << 1 | reachable >> 1;
        reachable &= GoodLanes(row);
        if (reachable.none()) throw BakeError("the row at {} ms cannot be passed without loss", row.time);
        lastTime = row.time;
    }
}

int CountItems(const Chart& chart, Item single, Item pair) {
    int count = 0;
    for (const Row& row : chart.rows) {
        // A choice fills both door lanes with the same item, so it counts as two: one car choice
        // uses up the whole allowance.
        count += int(std::ranges::count(row.lanes, single) + std::ranges::count(row.lanes, pair));
    }
    return count;
}

}  // namespace

void RequireFair(const Chart& chart) {
    for (const Row& row : chart.rows) {
        if (std::ranges::count_if(row.lanes, IsNote) > 1)
            throw BakeError("two notes stand at {} ms", row.time);
        for (const Jump& jump : chart.jumps) {
            // Both ends are included, so a row at the very moment of take-off or landing is
            // refused too.
            if (row.time >= jump.time && row.time <= jump.time + jump.flight) {
                throw BakeError("the row at {} ms is in the air", row.time);
            }
        }
    }
    RequireWayThrough(chart);
    if (CountItems(chart, Item::CarDoor, Item::CarChoice) > DoorCars) throw BakeError("too many car doors");
    if (CountItems(chart, Item::ColorDoor, Item::ColorChoice) > DoorColors)
        throw BakeError("too many colour doors");
}

}  // namespace fivelane::bake
