#pragma once

#include <functional>
#include <span>

#include "engine/render/Mesh.h"

namespace fivelane {

/// A cross-section of a loft. All sections of one loft have the same number of points.
using LoftSection = std::vector<Vec3>;

struct LoftOptions {
    bool closed = true;  ///< each section's last point joins its first
    bool capped = true;  ///< a closed loft's two ends are filled
    /// Colours the face that runs from `section` to the next, between `point` and the next. With none,
    /// the builder's paint is used. A face whose colour has alpha 0 is left out.
    std::function<Color(int section, int point)> faceColor;
};

/// Collects shapes into a mesh. Paint, shading and placement apply to the shapes added after them:
///
///     MeshBuilder().Paint(steel).Box({0, 1, 0}, {1, 2, 1}).Paint(cyan, 1).At({0, 2,
///     0}).Sphere(0.2f).Build();
///
/// Solids face outward whichever way their points run. Software rendering draws about 3,000 triangles a
/// millisecond, so keep a car near 1,500 and an item under 100.
class MeshBuilder {
public:
    MeshBuilder& Paint(Color color, float glow = 0);
    /// Whether lofts, lathes and tubes are shaded as curved surfaces. They start out faceted.
    MeshBuilder& Smooth(bool smooth = true);
    /// Replaces the placement; `At({})` resets it. A negative scale mirrors.
    MeshBuilder& At(Vec3 position, Quat rotation = NoRotation, Vec3 scale = Vec3(1));

    /// Corners run clockwise. A quad's uv goes (0,1), (0,0), (1,0), (1,1): start at its bottom left.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// A flat convex face whose corners bring their own colour, uv and glow, for gradients.
    MeshBuilder& Face(std::initializer_list<MeshVertex> corners);
    /// A sheet of rows of `columns` shared vertices, used as given. Seen from its front, rows go up and
    /// columns to the right.
    MeshBuilder& Grid(std::span<const MeshVertex> points, int columns);

    /// An upright rectangle round the origin that faces -z, or a level one that faces up.
    MeshBuilder& Panel(Vec2 size);
    MeshBuilder& Floor(Vec2 size);
    /// A level ring round the origin that faces up; u runs from its inner edge to its outer.
    MeshBuilder& Ring(float innerRadius, float outerRadius, int segments = 32);

    MeshBuilder& Box(Vec3 center, Vec3 size);
    /// A skin over the sections, in order.
    MeshBuilder& Loft(const std::vector<LoftSection>& sections, const LoftOptions& options = {});
    /// Turns a profile of (radius, y) points about the y axis. Start and end at radius 0 to close it.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, int segments = 12);
    MeshBuilder& Sphere(float radius, int segments = 12);
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int sides = 6);
    /// An outline in x and y, which may be concave, made `depth` thick about z = 0.
    MeshBuilder& Prism(const std::vector<Vec2>& outline, float depth);

    /// Adds a finished mesh at the current placement, its colours multiplied by the paint.
    MeshBuilder& Append(const Mesh& mesh);
    /// Adds the mirror image, across x = 0, of everything so far.
    MeshBuilder& MirrorX();

    /// Hands over what was collected and starts again with no shapes.
    MeshPtr Build();

private:
    MeshVertex Painted(Vec3 position, Vec2 uv = {}) const { return {position, color, uv, glow}; }
    std::uint32_t AddVertex(MeshVertex vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Cap(LoftSection outline, Vec3 outward);

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Color color;
    float glow = 0;
    bool smooth = false;
    Vec3 origin{}, scale{1};
    Quat rotation = NoRotation;
};

}  // namespace fivelane
