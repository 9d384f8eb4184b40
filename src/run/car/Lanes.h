#pragma once

// The five lanes, numbered 0 to 4 from the left. Sideways positions are in road units from the middle.

#include <bitset>

namespace fivelane {

inline constexpr int LaneCount = 5;
inline constexpr int MiddleLane = 2;
inline constexpr float LaneWidth = 0.325f;

using LaneSet = std::bitset<LaneCount>;

/// The middle of a lane; 1.5 is the line between lanes 1 and 2.
constexpr float LaneX(float lane) { return (lane - MiddleLane) * LaneWidth; }

/// The lanes a car at sideways position `x` stands in. Windows overlap, so there may be two.
inline LaneSet LanesAt(float x) {
    LaneSet lanes;
    lanes[0] = -0.7f <= x && x < -0.4f;
    lanes[1] = -0.54f < x && x < -0.1f;
    lanes[2] = -0.23f < x && x < 0.23f;
    lanes[3] = 0.1f < x && x < 0.54f;
    lanes[4] = 0.4f < x && x <= 0.7f;
    return lanes;
}

}  // namespace fivelane
