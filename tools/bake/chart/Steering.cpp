#include <algorithm>
#include <cmath>

#include "bake/chart/Fairness.h"
#include "bake/chart/Route.h"

namespace fivelane::bake {
namespace {

constexpr int LastLane = LaneCount - 1;

/// The lane for the stop's pitch by its rank in the melody around it, so that any tune uses the whole road.
int LaneForPitch(const std::vector<Stop>& stops, const Stop& stop) {
    constexpr double BeatsAround = 2 * BeatsPerBar;
    double below = 0;
    int count = 0;
    for (const Stop& other : stops) {
        if (!other.pitch || std::abs(other.beat - stop.beat) > BeatsAround) continue;
        below += other.pitch < stop.pitch ? 1 : other.pitch == stop.pitch ? 0.5 : 0;
        ++count;
    }
    return int(below / count * LaneCount);
}

/// The lane that the stop would have if the car could be anywhere at once. `last` is the last melody stop.
int WantedLane(const std::vector<Stop>& stops, size_t index, int lane, const Stop* last) {
    const Stop& stop = stops[index];
    if (stop.raised) return lane;
    if (stop.pitch) {
        const int wanted = LaneForPitch(stops, stop);
        if (!last) return wanted;
        if (*stop.pitch > *last->pitch) return std::min(LastLane, std::max(wanted, last->lane + 1));
        if (*stop.pitch < *last->pitch) return std::max(0, std::min(wanted, last->lane - 1));
        return last->lane;
    }
    // Rows on the backing sway about the middle, then lead a lane at a time to where the melody comes back.
    constexpr int Sway[] = {2, 2, 3, 3, 2, 2, 1, 1};
    const auto here = stops.begin() + index;
    const auto next =
        std::find_if(here, stops.end(), [](const Stop& later) { return later.pitch.has_value(); });
    if (next == stops.end()) return MiddleLane;
    const int goal = next - here > 2 ? Sway[int(stop.beat) % std::size(Sway)] : LaneForPitch(stops, *next);
    return std::clamp(goal, lane - 1, lane + 1);
}

}  // namespace

void Steer(std::vector<Stop>& stops, const Demands& demands) {
    int lane = MiddleLane;
    int lastTime = 0;
    int lastMoveTime = 0;
    int doorCount = 0;
    const Stop* lastMelody = nullptr;
    for (size_t index = 0; index < stops.size(); ++index) {
        Stop& stop = stops[index];
        if (IsPairedDoor(stop.item)) {
            // The better door changes sides in no simple order, so that the doors have to be read.
            stop.lane = (++doorCount + stop.time / 1000) % 2 ? LeftDoorLane + 1 : RightDoorLane;
            lastMelody = nullptr;
        } else {
            // In a fast run of notes the time of several adds up to one move, so the run still slants.
            const int gap = stop.time - lastTime;
            const int earned =
                std::max(gap / demands.timePerLane, int(stop.time - lastMoveTime >= demands.timePerLane));
            const int reach = std::min({earned, demands.widestMove, gap / MillisecondsPerLane});
            stop.lane = std::clamp(WantedLane(stops, index, lane, lastMelody), lane - reach, lane + reach);
            if (stop.pitch) lastMelody = &stop;
        }
        if (stop.lane != lane) lastMoveTime = stop.time;
        lane = stop.lane;
        lastTime = stop.time;
    }
}

}  // namespace fivelane::bake
