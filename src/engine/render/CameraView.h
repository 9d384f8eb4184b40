#pragma once

#include <array>

#include "engine/render/Mesh.h"

namespace fivelane {

struct Lens {
    float fieldOfView = 60;  ///< vertical, in degrees
    float nearClip = 0.1f, farClip = 300;
    /// Moves the picture without turning the camera: (0, 0.25) puts what is straight ahead a quarter of the
    /// picture's height above its middle.
    Vec2 shift{};
};

/// What a camera sees at one moment.
class CameraView {
public:
    /// `size` is the picture's, in pixels.
    CameraView(Vec3 position, Quat rotation, const Lens& lens, Vec2 size);

    Vec3 Position() const { return position; }
    Quat Rotation() const { return rotation; }
    Vec3 Forward() const { return forward; }
    Vec2 Size() const { return size; }
    const Mat4& WorldToClip() const { return worldToClip; }

    /// How far in front of the camera a point is; negative behind it.
    float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }
    /// How wide one pixel is, in world units, at that depth.
    float PixelSizeAt(float depth) const { return 2 * depth * slope.y / size.y; }
    /// False only if none of the sphere can be in the picture. A backdrop has no far limit.
    bool Sees(const BoundingSphere& sphere, bool backdrop = false) const;

    /// Pixels from the picture's bottom left in x and y, and depth in z.
    Vec3 ToPixels(Vec3 world) const;
    Vec3 FromPixels(Vec3 pixels) const;

private:
    Vec3 position, forward;
    Quat rotation;
    Lens lens;
    Vec2 size;
    Vec2 slope;  ///< half the picture's width and height at depth 1
    Mat4 worldToClip;
    std::array<Vec3, 4> sides;  ///< inward normals of the planes through the picture's edges
};

}  // namespace fivelane
