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

}  // namespace

void Roadside::Plant(std::span<const PropRow> rows, const Spline& line, const RoadsideSpan& span,
                     float groundHeight) {
    RandomSource random(static_cast<std::uint64_t>(std::abs(line.At(span.from).position.x)) + 1);
    const Vec3 facing = span.outerGroundOnly ? axis::Right : axis::Forward;
    for (const PropRow& row : rows) {
        if (span.outerGroundOnly && row.footing != Footing::Ground) continue;
        const std::size_t firstKind = props.size();
        for (int kind = 0; kind < row.kinds; ++kind) props.push_back(row.make(kind));
        const float reach = row.footing == Footing::Edge ? EdgeSight : 1;

        for (int index = 0; span.from + row.spacing * static_cast<float>(index) < span.to; ++index) {
            const float distance = span.from + row.spacing * static_cast<float>(index);
            if (row.footing == Footing::Over) {
                if (distance < span.clearUntil || distance > span.clearFrom) continue;
                planted.push_back(
                    {line.At(distance), Vec3(row.scale.x), firstKind + index % row.kinds, reach});
                continue;
            }
            for (const float side : {-1.0f, 1.0f}) {
                if (span.outerGroundOnly && side < 0) continue;
                const bool scattered = row.footing == Footing::Ground;
                const Pose road = line.At(distance + (scattered ? random.Value() * row.spacing : 0));
                const float far = random.Value(), size = Mix(row.scale.x, row.scale.y, far);
                Vec3 position = road.Point({side * Mix(row.aside.x, row.aside.y, far), 0, 0});
                if (scattered) position.y = groundHeight;
                planted.push_back({{position, LevelToward(road.rotation * facing)},
                                   Vec3(side, 1, 1) * size,
                                   firstKind + random.Range(0, row.kinds),
                                   reach});
            }
        }
    }
    std::ranges::sort(planted, {}, [](const Planted& each) { return each.pose.position.x; });
}

void Roadside::Submit(RenderQueue& queue) {
    const Paintbox& paints = Paintbox::Of(GetObject());
    const Vec3 eye = queue.View().Position();
    const float sight = paints.Sight();
    auto next = std::ranges::lower_bound(planted, eye.x - sight, {},
                                         [](const Planted& each) { return each.pose.position.x; });
    for (; next != planted.end() && next->pose.position.x < eye.x + sight; ++next) {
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
