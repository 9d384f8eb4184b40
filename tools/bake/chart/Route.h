#pragma once

// The route is the line that a perfect player drives: what the car meets, when, and in which lane.

#include <optional>

#include "bake/chart/Brief.h"
#include "bake/music/Arranger.h"

namespace fivelane::bake {

/// A moment at which a note of the song starts to sound, and what stands there.
struct Stop {
    double beat = 0;
    int time = 0;              ///< Milliseconds.
    std::optional<int> pitch;  ///< Empty where only the backing sounds.
    double weight = 0;         ///< How much the ear would miss it.
    Item item = Item::Note;    ///< Of a pair of doors, the better one.
    bool raised = false;
    int lane = MiddleLane;
};

struct Route {
    std::vector<Stop> stops;  ///< In time order.
    std::vector<Jump> jumps;
};

constexpr int HopMilliseconds = 800;

/// Chooses the jumps and the stops, leaving every stop in the middle lane.
Route PlanRoute(const Score& score, const Arrangement& band, const Brief& brief);

/// Gives each stop its lane: higher notes lie further right, as far as the time between them allows.
void Steer(std::vector<Stop>& stops, const Demands& demands);

/// Whether the item is one of two doors side by side.
bool IsPairedDoor(Item item);

}  // namespace fivelane::bake
