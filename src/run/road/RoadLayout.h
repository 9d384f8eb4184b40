#pragma once

// Lays a song's road from pieces, as plain geometry.

#include <memory>
#include <optional>

#include "engine/Random.h"
#include "run/road/RoadPieces.h"
#include "run/road/SongTiming.h"

namespace fivelane {

/// The road between two jumps, in world space.
struct Stretch {
    std::shared_ptr<const Spline> line;
    int pieceCount = 0;
    /// Where the ramp begins; the stretch's length when it does not end in a jump.
    float rampFrom = 0;
    /// Where the song ends and the end road begins; the stretch's length when it ends in a jump.
    float finish = 0;
};

struct RoadPlace {
    std::size_t stretch = 0;
    float distance = 0;
};

struct Road {
    std::vector<Stretch> stretches;
    std::vector<RoadPiece> pieces;  ///< every piece as placed, in road order

    /// The stretch that lies `distance` from the road's start, and the rest within it. Empty past the end.
    std::optional<RoadPlace> selectSpline(float distance) const;
    Pose At(RoadPlace place) const { return stretches[place.stretch].line->At(place.distance); }
};

struct RoadOrder {
    SongTiming timing;
    float speed = 0;  ///< units a second
    int platformCount = 0;
};

/// The road starts at the origin and advances along +x.
Road LayRoad(const RoadCatalogue& catalogue, const RoadOrder& order, RandomSource& random);

/// Random pieces for a last stretch of `length` and a good deal more, ending in the finish piece.
std::vector<RoadPiece> CreateNormalRoad(const RoadCatalogue& catalogue, float length, RandomSource& random);

/// `to`, turned and moved so that it carries on from the end of `from`.
Spline ConnectionSpline(const Spline& from, const Spline& to);

/// One line through placed pieces, each of which begins where the one before it ends.
Spline toOne(std::span<const RoadPiece> pieces);

}  // namespace fivelane
