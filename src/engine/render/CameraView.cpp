/*
 * Works out a camera's projection and the planes of its picture's edges once, on construction,
 * then uses them to cull spheres and to convert between world points and pixels.
 */
#include "engine/render/CameraView.h"

namespace fivelane {

// The slope divides by the size, which is declared earlier and so is already at least 1. A field
// of view of 90 degrees and a picture of 200 by 100 give a slope of (2, 1).
CameraView::CameraView(Vec3 position, Quat rotation, const Lens& lens, Vec2 pictureSize)
    : position(position),
      forward(rotation * axis::Forward),
      rotation(rotation),
      lens(lens),
      size(glm::max(pictureSize, Vec2(1))),
      slope(Vec2(size.x / size.y, 1) * std::tan(glm::radians(lens.fieldOfView) / 2)) {
    const float range = lens.farClip - lens.nearClip;
    Mat4 projection(0);
    projection[0][0] = 1 / slope.x;
    projection[1][1] = 1 / slope.y;
    // The 1 copies depth into w, and depths from near to far map to -1..1.
    projection[2] = Vec4(2.0f * lens.shift, (lens.farClip + lens.nearClip) / range, 1);
    projection[3][2] = -2 * lens.farClip * lens.nearClip / range;

    const Quat inverse = glm::conjugate(rotation);
    Mat4 view = glm::mat4_cast(inverse);
    view[3] = Vec4(inverse * -position, 1);
    worldToClip = projection * view;

    // A shift of 0.25 puts the low edge at 1.5 slopes from straight ahead and the high edge at
    // 0.5.
    const Vec2 low = slope * (1.0f + 2.0f * lens.shift), high = slope * (1.0f - 2.0f * lens.shift);
    sides = {Vec3(1, 0, low.x), Vec3(-1, 0, high.x), Vec3(0, 1, low.y), Vec3(0, -1, high.y)};
    for (Vec3& side : sides) side = rotation * glm::normalize(side);
}

bool CameraView::Sees(const BoundingSphere& sphere, bool backdrop) const {
    const float depth = DepthOf(sphere.center);
    if (depth + sphere.radius < 0 || (!backdrop && depth - sphere.radius > lens.farClip)) return false;
    const Vec3 reach = sphere.center - position;
    return std::ranges::all_of(sides, [&](Vec3 side) { return glm::dot(side, reach) >= -sphere.radius; });
}

Vec3 CameraView::ToPixels(Vec3 world) const {
    const Vec3 local = glm::conjugate(rotation) * (world - position);
    // A point level with the camera has no projection.
    if (local.z == 0) return {};
    return {(Vec2(local) / (2 * local.z * slope) + 0.5f + lens.shift) * size, local.z};
}

Vec3 CameraView::FromPixels(Vec3 pixels) const {
    const Vec2 across = (Vec2(pixels) / size - 0.5f - lens.shift) * 2.0f * slope;
    return position + rotation * (Vec3(across, 1) * pixels.z);
}

}  // namespace fivelane
