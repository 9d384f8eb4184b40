/*
 * Keeps a queue of places its object has passed, newest first, and draws a strip of quads through
 * them. The late frame lays new points and drops expired ones; Submit only reads them, putting the
 * object's present place at the head when a point was laid at the current time.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/Time.h"
#include "engine/render/RenderQueue.h"

namespace fivelane {
namespace {

// Moves shorter than this lay no point, which keeps a slow object from filling the queue.
constexpr float ShortestSegment = 0.02f;

}  // namespace

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

TrailRenderer::Point TrailRenderer::Head() const {
    return {GetTransform().Position(), GetTransform().Right(), Time::Now()};
}

void TrailRenderer::OnLateFrame() {
    if (time <= 0) return Clear();
    const Point head = Head();
    // One expired point stays, for the tail to slide toward.
    while (points.size() > 1 && head.laidAt - points[points.size() - 2].laidAt >= time) points.pop_back();
    if (points.empty() || glm::distance(points.front().position, head.position) >= ShortestSegment) {
        points.push_front(head);
    } else if (points.size() == 1) {
        // A resting object's only point stays fresh, so the trail starts from there at full age
        // when it moves on.
        points.front().laidAt = head.laidAt;
    }
}

void TrailRenderer::Submit(RenderQueue& queue) {
    if (time <= 0 || points.size() < 2) return;
    // The object may have moved again since this frame's point was laid.
    const Point head = Head();
    const auto pointAt = [&](std::size_t i) {
        return i == 0 && points[0].laidAt == head.laidAt ? head : points[i];
    };
    const auto ageOf = [&](const Point& point) { return static_cast<float>(head.laidAt - point.laidAt); };

    corners.clear();
    std::array<MeshVertex, 2> last;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Point point = pointAt(i);
        // At either end the point stands in for its missing neighbour, so the direction comes from
        // one side only.
        const Point newer = pointAt(i == 0 ? 0 : i - 1), older = pointAt(std::min(i + 1, points.size() - 1));
        if (ageOf(point) > time) {
            // With a time of 0.3 and neighbours aged 0.2 and 0.4, the tail is drawn halfway
            // between them, so it glides instead of jumping from point to point.
            point.position =
                Mix(newer.position, point.position, InverseLerp(ageOf(newer), ageOf(point), time));
        }
        const Vec3 sight = point.position - queue.View().Position();
        const Vec3 across =
            flat ? point.right : DirectionOr(glm::cross(newer.position - older.position, sight), point.right);
        const float along = Clamp01(ageOf(point) / time);
        const Vec3 half = across * (width * widthAlong.At(along) / 2);
        const Color shade = color * colorAlong.At(along);
        const std::array<MeshVertex, 2> edge{
            {{point.position - half, shade, {0, along}}, {point.position + half, shade, {1, along}}}};
        // Joins this edge to the one before, so n points give n - 1 quads.
        if (i > 0) corners.insert(corners.end(), {edge[0], last[0], last[1], edge[1]});
        last = edge;
    }
    queue.AddQuads(corners, material, head.position);
}

}  // namespace fivelane
