/*
 * Turns a song's timing into road geometry. LayRoad builds one stretch for each jump and then a
 * last one that runs on into the end road's spiral. For each, pieces are picked first, then Extend
 * places them behind the road so far and joins them into one line. Stretches must be added in road
 * order, because each starts from the end of the last placed piece.
 */
#include "run/road/RoadLayout.h"

namespace fivelane {
namespace {

/// The last stretch is laid this much too long, and then cut at the song's end.
constexpr float SpareLength = 100;
constexpr float ShortestStretch = 0.5f;
/// A gap below this is not worth a piece: its direction would be mostly rounding.
constexpr float ShortestStraight = 0.02f;

Vec3 EndDirection(const Spline& line) { return line.At(line.Length()).rotation * axis::Forward; }
Vec3 StartDirection(const Spline& line) { return line.At(0).rotation * axis::Forward; }

// Fills the length ahead of the ramp until a pick no longer fits, then closes the gap with a
// straight. With 40 to fill and picks of 15, 15 and 20, the first two are used and a straight of
// 10 follows. The ramp is added in any case, so the result is never empty.
std::vector<RoadPiece> CreateJumpRoad(const RoadCatalogue& catalogue, float length, RandomSource& random) {
    const float ramp = std::min(RampLength, length);
    std::vector<RoadPiece> pieces;
    float rest = length - ramp;
    while (true) {
        const RoadPiece& piece = random.Pick(catalogue.jumpPool);
        if (piece.line.Length() > rest) break;
        pieces.push_back(piece);
        rest -= piece.line.Length();
    }
    if (rest >= ShortestStraight) pieces.push_back(StraightPiece(rest));
    pieces.push_back(TakeOffPiece(ramp));
    return pieces;
}

/// Places `pieces` behind the road so far, across a jump's gap, and gives their joined line.
Spline Extend(Road& road, std::vector<RoadPiece> pieces) {
    if (!road.pieces.empty()) {
        // The next stretch starts beyond the gap along x and lower by the drop. The first stretch
        // has nothing to follow and is not moved.
        const Vec3 landing = road.pieces.back().line.Points().back() + Vec3{JumpGap, -JumpDrop, 0};
        pieces.front().line = pieces.front().line.Placed({landing});
    }
    // Goes front to back, since each piece is attached to a neighbour that must already be in
    // place.
    for (std::size_t i = 1; i < pieces.size(); ++i)
        pieces[i].line = ConnectionSpline(pieces[i - 1].line, pieces[i].line);
    road.pieces.insert(road.pieces.end(), pieces.begin(), pieces.end());
    return toOne(pieces);
}

void AddJumpStretch(Road& road, std::vector<RoadPiece> pieces) {
    // Count and ramp length are read before `pieces` is moved from.
    const auto count = static_cast<int>(pieces.size());
    const float ramp = pieces.back().line.Length();
    const auto line = std::make_shared<Spline>(Extend(road, std::move(pieces)));
    road.stretches.push_back({line, count, line->Length() - ramp, line->Length()});
}

void AddLastStretch(Road& road, std::vector<RoadPiece> pieces, float length, int platformCount) {
    const auto count = static_cast<int>(pieces.size());
    // Only the joined line is cut; `road.pieces` keeps the pieces at full length. The spiral is
    // attached to the cut end, so `finish` is the driven length while the line itself runs on.
    const Spline driven = Extend(road, std::move(pieces)).CutAt(length);
    const Spline spiral = ConnectionSpline(driven, endRoad::SpiralStaircase(platformCount).line);
    const auto line =
        std::make_shared<Spline>(toOne(std::array{RoadPiece{"", driven}, RoadPiece{"", spiral}}));
    road.stretches.push_back({line, count, line->Length(), driven.Length()});
}

}  // namespace

std::vector<RoadPiece> CreateNormalRoad(const RoadCatalogue& catalogue, float length, RandomSource& random) {
    std::vector<RoadPiece> pieces;
    // For a length of 50 the target is 150, so pieces of 40 stop at four, or 160. The last of them
    // is then replaced by the finish piece.
    for (float sum = 0; sum < length + SpareLength; sum += pieces.back().line.Length())
        pieces.push_back(random.Pick(catalogue.normalPool));
    pieces.back() = catalogue.newLine;
    return pieces;
}

Spline ConnectionSpline(const Spline& from, const Spline& to) {
    return to.Placed({from.Points().back(), FromToRotation(StartDirection(to), EndDirection(from))});
}

Spline toOne(std::span<const RoadPiece> pieces) {
    std::vector<Vec3> points;
    for (const RoadPiece& piece : pieces) {
        const auto& own = piece.line.Points();
        // Skips the first point of later pieces, which repeats the end of the one before: 4 and 3
        // points give 6.
        points.insert(points.end(), own.begin() + (points.empty() ? 0 : 1), own.end());
    }
    return Spline(points);
}

// Jump gaps do not count towards the distance. With stretches of 100 and 80, 130 is 30 into the
// second, and exactly 100 is still the end of the first.
std::optional<RoadPlace> Road::selectSpline(float distance) const {
    for (std::size_t index = 0; index < stretches.size(); ++index) {
        const float length = stretches[index].line->Length();
        if (distance <= length) return RoadPlace{index, distance};
        distance -= length;
    }
    return std::nullopt;
}

Road LayRoad(const RoadCatalogue& catalogue, const RoadOrder& order, RandomSource& random) {
    Road road;
    float remaining = order.timing.DrivingTime(order.timing.songTime) * order.speed;
    for (std::size_t index = 0; index < order.timing.jumps.size(); ++index) {
        const float length = order.timing.StretchTime(index) * order.speed;
        AddJumpStretch(road, CreateJumpRoad(catalogue, std::max(length, ShortestStretch), random));
        // Subtracts the length really laid, not the one asked for, so that small differences do
        // not add up and the last stretch absorbs them.
        remaining -= road.stretches.back().line->Length();
    }
    remaining = std::max(remaining, ShortestStretch);
    AddLastStretch(road, CreateNormalRoad(catalogue, remaining, random), remaining, order.platformCount);
    return road;
}

}  // namespace fivelane
