#include "run/road/RoadPieces.h"

namespace fivelane {
namespace {

constexpr float PointSpacing = 4;
constexpr float FinishLength = 200;

/// Gives the heading (degrees to the left of +x) and the height at a distance along a piece.
struct Course {
    float heading = 0;
    float height = 0;
};

template <class CourseAt>
Spline Traced(float length, float spacing, CourseAt courseAt) {
    const int steps = std::max(2, static_cast<int>(std::round(length / spacing)));
    const float step = length / static_cast<float>(steps);
    std::vector<Vec3> points{Vec3{}};
    for (int i = 1; i <= steps; ++i) {
        const float distance = step * static_cast<float>(i);
        const float heading = glm::radians(courseAt(distance - step / 2).heading);
        const float rise = courseAt(distance).height - points.back().y;
        const float run = std::sqrt(step * step - rise * rise);
        points.push_back(points.back() + Vec3{run * std::cos(heading), rise, run * std::sin(heading)});
    }
    return Spline(points);
}

enum class Bend {
    Shift,  ///< out and straight again, further to one side
    Bulge,  ///< out and back to the line it left
};

struct Sweep {
    const char* name;
    Bend bend;
    float length;
    float turn;  ///< the largest heading, in degrees to the left
    float hill;
};

constexpr Sweep Sweeps[] = {
    {"1", Bend::Shift, 80, 9, 0},        {"2", Bend::Shift, 80, -9, 0},
    {"3", Bend::Shift, 110, 12, 0.55f},  {"4", Bend::Shift, 110, -12, 0.55f},
    {"5", Bend::Bulge, 140, 8, 0.9f},    {"6", Bend::Bulge, 140, -8, 0.9f},
    {"10", Bend::Shift, 170, 18, 1.25f}, {"11", Bend::Shift, 170, -18, 1.25f},
};
/// Longer pieces would leave a long straight before a jump.
constexpr float LongestBeforeJump = 140;

RoadPiece PieceOf(const Sweep& sweep) {
    // The first and last steps stay straight and level: pieces are joined by their directions.
    const float margin = PointSpacing * 1.1f;
    return {sweep.name, Traced(sweep.length, PointSpacing, [&](float distance) {
                const float phase = Pi * InverseLerp(margin, sweep.length - margin, distance);
                const float swell = std::sin(phase) * std::sin(phase);
                constexpr float bulgePeak = 0.385f;  // of sin² × cos
                const float shape = sweep.bend == Bend::Shift ? swell : swell * std::cos(phase) / bulgePeak;
                return Course{sweep.turn * shape, sweep.hill * swell};
            })};
}

}  // namespace

RoadCatalogue MakeRoadCatalogue() {
    RoadCatalogue catalogue{.newLine = {"NewLine", StraightPiece(FinishLength).line}};
    for (const Sweep& sweep : Sweeps) {
        catalogue.normalPool.push_back(PieceOf(sweep));
        if (sweep.length <= LongestBeforeJump) catalogue.jumpPool.push_back(catalogue.normalPool.back());
    }
    return catalogue;
}

RoadPiece StraightPiece(float length) {
    return {"adjustRoad", Traced(length, PointSpacing, [](float) { return Course{}; })};
}

RoadPiece TakeOffPiece(float length) {
    const float spacing = length / 8;
    const float rise = JumpDrop * length / RampLength;
    return {"endFlyRoad", Traced(length, spacing, [&](float distance) {
                const float along = InverseLerp(spacing, length, distance);
                return Course{0, rise * along * along};
            })};
}

RoadPiece endRoad::SpiralStaircase(int platformCount) {
    constexpr float slope = 0.11f;
    constexpr float easeIn = 4;  // units over which the climb sets in
    constexpr float spacing = 2;
    return {"SpiralStaircase", Traced(PlatformStart(platformCount) + Tail, spacing, [](float distance) {
                const float along = std::max(0.0f, distance - RunUp);
                return Course{glm::degrees(along / Radius), slope * (std::hypot(along, easeIn) - easeIn)};
            })};
}

}  // namespace fivelane
