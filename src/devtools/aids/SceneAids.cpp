/*
 * Scrolls a texture, shows an object late, winds a spline and counts scene objects, in components
 * that share no state. Most of the work hangs on the scene's own callbacks, while the spline waits
 * for a call to Refresh.
 */
#include "devtools/aids/SceneAids.h"

#include <fmt/ranges.h>

#include "engine/Time.h"
#include "engine/canvas/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace fivelane {
namespace {

constexpr int PointsPerSegment = 5;

int ObjectsIn(const Object& tree) {
    // Starts at one for the object itself, so a parent with two childless children counts as 3.
    int count = 1;
    for (const Object* child : tree.Children()) count += ObjectsIn(*child);
    return count;
}

}  // namespace

void uvAnimation::OnLateFrame() {
    uvOffset += uvAnimationRate * Time::Delta();
    const auto& mesh = GetObject().Require<MeshRenderer>();
    if (mesh.Enabled() && mesh.material) mesh.material->uvOffset = uvOffset;
}

void Delay::OnStart() {
    GetObject().SetActive(false);
    After(delayTime, [this] { GetObject().SetActive(true); });
}

void DrawLine1::Refresh() {
    std::vector<Vec3> positions;
    for (int index = 0; const Segment& segment : Segments) {
        Log::Info("{} Segment {}", index++, segment.StartTime);
        for (int point = 0; point < PointsPerSegment; ++point) {
            const auto steps = static_cast<float>(point);
            // The step is not divided here, unlike for the time below: from 10 to 45 degrees the
            // points stand at 10, 45, 80, 115 and 150.
            const float angle = glm::radians(Mix(segment.StartAngle, segment.EndAngle, steps));
            // A segment from 0 to 10 seconds has its points at 0, 2, 4, 6 and 8, so the end is
            // left to the next segment's first point.
            const float time = Mix(segment.StartTime, segment.EndTime, steps / PointsPerSegment);
            positions.emplace_back(std::sin(angle) * radius, std::cos(angle) * radius, Speed * time);
        }
    }
    for (const Vec3 point : positions) Log::Info("Points Is  x {} y {} z {}", point.x, point.y, point.z);
    computer = Spline(positions);
}

Routine DetectLeaks::Count() const {
    while (true) {
        std::vector<std::string> lines;
        for (const auto& scene : World::Instance().Roots())
            lines.push_back(fmt::format("{}: {}", scene->name, ObjectsIn(*scene)));
        GetObject().Require<Text>().SetText(fmt::to_string(fmt::join(lines, "\n")));
        co_await RealSeconds(1);
    }
}

}  // namespace fivelane
