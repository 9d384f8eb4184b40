#include "run/scenery/Roadside.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Random.h"
#include "engine/render/RenderQueue.h"

namespace fivelane {
namespace {

using Footing = PropRow::Footing;

/// Props begin to grow at the limit of sight, and are whole at this share of it.
constexpr float WholeWithin = 0.6f;
/// Small things at the road's edge are lost among the pixels beyond this share of the sight.
constexpr float EdgeSight = 0.45f;

/// Upright, though the road climbs.
Quat LevelToward(Vec3 direction) { return LookRotation(direction * Vec3(1, 0, 1)); }

/// Calls `put` with a pose and a scale for each prop that the row has at one distance along the line.
void PlaceAt(float distance, const PropRow& row, const Spline& line, const RoadsideSpan& span,
             RandomSource& random, const auto& put) {
    if (row.footing == Footing::Over) {
        if (span.clearUntil <= distance && distance <= span.clearFrom)
            put(line.At(distance), Vec3(row.scale.x));
        return;
    }
    const Vec3 facing = span.outerGroundOnly ? axis::Right : axis::Forward;
    for (const float side : {-1.0f, 1.0f}) {
        if (span.outerGroundOnly && side < 0) continue;
        const Pose road =
            line.At(distance + (row.footing == Footing::Ground ? random.Value() * row.spacing : 0));
        const float far = random.Value();
        put(Pose{road.Point({side * Mix(row.aside.x, row.aside.y, far), 0, 0}),
                 LevelToward(road.rotation * facing)},
            Vec3(side, 1, 1) * Mix(row.scale.x, row.scale.y, far));
    }
}

}  // namespace

void Roadside::Plant(std::span<const PropRow> rows, const Spline& line, const RoadsideSpan& span,
                     float groundHeight) {
    RandomSource random(static_cast<std::uint64_t>(std::abs(line.At(span.from).position.x)) + 1);
    for (const PropRow& row : rows) {
        if (span.outerGroundOnly && row.footing != Footing::Ground) continue;
        const std::size_t firstKind = props.size();
        for (int kind = 0; kind < row.kinds; ++kind) props.push_back(row.make(kind));

        int count = 0;
        const auto put = [&](Pose pose, Vec3 scale) {
            if (row.footing == Footing::Ground) pose.position.y = groundHeight;
            // What spans the road takes its kinds in turn, so that a tunnel twists evenly.
            const int kind = row.footing == Footing::Over ? count++ % row.kinds : random.Range(0, row.kinds);
            planted.push_back({pose, scale, firstKind + kind, row.footing == Footing::Edge ? EdgeSight : 1});
        };
        for (float distance = span.from; distance < span.to; distance += row.spacing) {
            PlaceAt(distance, row, line, span, random, put);
        }
    }
    std::ranges::sort(planted, {}, &Planted::X);
}

void Roadside::Submit(RenderQueue& queue) {
    const Paintbox& paints = Paintbox::Of(GetObject());
    const Vec3 eye = queue.View().Position();
    const float sight = paints.Sight();
    auto next = std::ranges::lower_bound(planted, eye.x - sight, {}, &Planted::X);
    for (; next != planted.end() && next->X() < eye.x + sight; ++next) {
        const float limit = sight * next->reach;
        const float growth = glm::smoothstep(
            0.0f, 1.0f, InverseLerp(limit, limit * WholeWithin, glm::distance(next->pose.position, eye)));
        if (growth == 0) continue;
        const Mat4 place =
            glm::scale(glm::translate(Mat4(1), next->pose.position) * glm::mat4_cast(next->pose.rotation),
                       next->scale * growth);
        for (const auto& [coat, mesh] : props[next->prop]) queue.Add(*mesh, paints.Get(coat), place);
    }
}

}  // namespace fivelane
