#pragma once

#include <span>

#include "engine/render/Renderer.h"
#include "engine/spline/Spline.h"
#include "run/scenery/Props.h"

namespace fivelane {

/// One kind of prop, repeated along the road.
struct PropRow {
    enum class Footing {
        Ground,  ///< on both sides, scattered
        Edge,    ///< on both sides, at the road's level, in pairs
        Over,    ///< on the road's middle; never where a jump would fly through it
    };

    Prop (*make)(int seed);
    Footing footing = Footing::Ground;
    float spacing = 10;
    Vec2 aside{};   ///< the least and the greatest distance from the road's middle
    Vec2 scale{1};  ///< the least, which goes with the least distance, and the greatest
    int kinds = 1;
};

/// Where along a line props go, and what stands in their way.
struct RoadsideSpan {
    float from = 0, to = 0;
    /// Nothing spans the road outside these distances.
    float clearUntil = 0, clearFrom = 0;
    /// For a ring round the end road: only what stands on the ground to the right, facing the line.
    bool outerGroundOnly = false;
};

/// Any number of props, drawn without an object for each. Those far ahead grow out of the ground as they
/// near, so that none pops into view.
class Roadside : public Renderer {
public:
    /// `line` is in world space.
    void Plant(std::span<const PropRow> rows, const Spline& line, const RoadsideSpan& span,
               float groundHeight);
    void Submit(RenderQueue& queue) override;

private:
    struct Planted {
        Pose pose;
        Vec3 scale;
        std::size_t prop;
        float reach;  ///< the share of the sight within which it is drawn

        float X() const { return pose.position.x; }
    };

    std::vector<Prop> props;
    std::vector<Planted> planted;  // by world x, along which the road advances
};

}  // namespace fivelane
