#pragma once

// The ready-made pieces that every road is joined from. A piece starts at its origin, heading along +x.

#include <string>
#include <vector>

#include "engine/spline/Spline.h"

namespace fivelane {

/// From the middle of the road to its edge.
inline constexpr float RoadHalfWidth = 0.92f;
/// The road never runs below height 0, nor above this until the end road.
inline constexpr float RoadMaxHeight = 1.3f;

/// From a take-off to its landing: this far along world +x, and this much lower.
inline constexpr float JumpGap = 10;
inline constexpr float JumpDrop = 0.4f;
/// The take-off piece rises by `JumpDrop` over this length.
inline constexpr float RampLength = 12;

struct RoadPiece {
    std::string name;
    Spline line;
};

/// Sweeps and hills. Each ends level and heading along +x again, so a road of them never turns back, and
/// bends gently enough to keep the next two seconds in view.
struct RoadCatalogue {
    std::vector<RoadPiece> jumpPool;    ///< for stretches that end in a jump
    std::vector<RoadPiece> normalPool;  ///< for the last stretch
    RoadPiece newLine;                  ///< the straight that closes the last stretch
};
RoadCatalogue MakeRoadCatalogue();

RoadPiece StraightPiece(float length);
/// The ramp, at its full length or squeezed into a shorter stretch.
RoadPiece TakeOffPiece(float length = RampLength);

/// The road behind the finish flag: a straight run-up, then a spiral that climbs to the left with one
/// platform for each multiplier, then a tail. Distances are from the finish flag.
namespace endRoad {

inline constexpr float RunUp = 26;
inline constexpr float PlatformLength = 6;
inline constexpr float Tail = 10;
inline constexpr float Radius = 14;
/// Platforms are wider than the road, since the car grows to two and a half times its size on them.
inline constexpr float HalfWidth = 1.4f;

constexpr float PlatformStart(int index) { return RunUp + PlatformLength * static_cast<float>(index); }

RoadPiece SpiralStaircase(int platformCount);

}  // namespace endRoad

}  // namespace fivelane
