#pragma once

#include <deque>

#include "engine/animation/Curve.h"
#include "engine/render/Renderer.h"

namespace fivelane {

/// A ribbon along the path that its object has just taken. Disabling it clears it.
class TrailRenderer : public Renderer {
public:
    float time = 0.3f;   ///< game seconds for which a point lasts; 0 shows no trail
    float width = 0.1f;  ///< in world units, whatever the object's scale
    Color color;
    /// Factors from the head, at 0, to the tail, at 1.
    Curve<Color> colorAlong{{0, colors::White}, {1, colors::White.WithAlpha(0)}};
    Curve<float> widthAlong{{0, 1}};
    /// Lies along its object's x axis, like a tyre mark, instead of facing the camera.
    bool flat = false;
    /// u runs across the ribbon and v from head to tail. By default, a soft line of added light.
    MaterialPtr material = materials::Additive(colors::White, Material::Shape::SoftLine);

    /// Forgets the path, so that a jump to a new place leaves no streak.
    void Clear() { points.clear(); }

    void Submit(RenderQueue& queue) override;

protected:
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Point {
        Vec3 position, right;
        double laidAt;
    };

    Point Head() const;

    std::deque<Point> points;  // newest first
    std::vector<MeshVertex> corners;
};

}  // namespace fivelane
