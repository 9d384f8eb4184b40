#include <algorithm>
#include <cmath>

#include "bake/chart/Fairness.h"
#include "bake/chart/Route.h"

namespace fivelane::bake {
namespace {

constexpr int LastLane = LaneCount - 1;

/// Where the stop's pitch lies across the road, within the range of the melody around it.
int LaneForPitch(const std::vector<Stop>& stops, const Stop& stop) {
    constexpr double BeatsAround = 2 * BeatsPerBar;
    constexpr int NarrowestRange = 5;  // Semitones; a trill must not swing from edge to edge.
    int lowest = *stop.pitch;
    int highest = *stop.pitch;
    for (const Stop& other : stops) {
        if (!other.pitch || std::abs(other.beat - stop.beat) > BeatsAround) continue;
        lowest = std::min(lowest, *other.pitch);
        highest = std::max(highest, *other.pitch);
    }
    const double offCentre =
        (*stop.pitch - (lowest + highest) / 2.0) / std::max(highest - lowest, NarrowestRange);
    return MiddleLane + int(std::lround(offCentre * LastLane));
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
    // Rows on the backing lead on, a lane at a time, to where the melody comes back.
    const auto next = std::find_if(stops.begin() + index, stops.end(), [](const Stop& s) { return s.pitch; });
    if (next == stops.end()) return MiddleLane;
    const int goal = LaneForPitch(stops, *next);
    const bool late = next - (stops.begin() + index) < std::abs(goal - lane);
    return late ? lane + (goal > lane ? 1 : -1) : lane;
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
