/*
 * Gathers shapes into one list of vertices and one of indices. Shapes end in `AddVertex`, which
 * applies the current placement, and `AddTriangle`, which drops collapsed triangles and corrects
 * the winding of mirrored ones. Both read the placement as it stands, so it must not change
 * between a shape's vertices and its triangles. `Build` empties the lists but leaves paint,
 * smoothing and placement as they were.
 */
#include "engine/render/MeshBuilder.h"

#include <utility>

namespace fivelane {

MeshBuilder& MeshBuilder::Paint(Color newColor, float newGlow) {
    color = newColor;
    glow = newGlow;
    return *this;
}

MeshBuilder& MeshBuilder::Smooth(bool on) {
    smooth = on;
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Quat newRotation, Vec3 newScale) {
    origin = position;
    rotation = newRotation;
    scale = newScale;
    return *this;
}

std::uint32_t MeshBuilder::AddVertex(MeshVertex vertex) {
    vertex.position = origin + rotation * (vertex.position * scale);
    // Dividing by the scale keeps a normal at right angles to a stretched surface: under scale (2,
    // 1, 1), (1, 1, 0) becomes (0.5, 1, 0) before it is rotated.
    vertex.normal = DirectionOr(rotation * (vertex.normal / scale), axis::Up);
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Placed positions are compared exactly. A quad with one side shrunk to a point, as at a
    // sphere's pole, keeps one triangle; the vertices stay in the list either way.
    if (vertices[a].position == vertices[b].position || vertices[b].position == vertices[c].position ||
        vertices[c].position == vertices[a].position) {
        return;
    }
    // An odd number of negative scales mirrors the shape, which would turn its faces inside out.
    // Two, as in (-1, -1, 1), are only a half turn.
    if (scale.x * scale.y * scale.z < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

MeshBuilder& MeshBuilder::Face(std::initializer_list<MeshVertex> list) {
    const std::span corners(list);
    Vec3 normal{};
    // Each cross product is as long as twice its triangle's area, so slivers hardly sway the sum.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        normal += glm::cross(corners[i - 1].position - corners[0].position,
                             corners[i].position - corners[0].position);
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (MeshVertex corner : corners) {
        corner.normal = normal;
        const std::uint32_t added = AddVertex(corner);
        if (added >= first + 2) AddTriangle(first, added - 1, added);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    return Face({Painted(a, {0, 1}), Painted(b, {0.5f, 0}), Painted(c, {1, 1})});
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    return Face({Painted(a, {0, 1}), Painted(b, {0, 0}), Painted(c, {1, 0}), Painted(d, {1, 1})});
}

MeshBuilder& MeshBuilder::Grid(std::span<const MeshVertex> points, int columns) {
    const auto width = static_cast<std::uint32_t>(columns);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::uint32_t topRight = AddVertex(points[i]);
        // Each point past the first row and column closes the cell below and to the left of it.
        // With two columns, point 3 gives (0, 2, 3) and (0, 3, 1).
        if (i < width || i % width == 0) continue;
        AddTriangle(topRight - width - 1, topRight - 1, topRight);
        AddTriangle(topRight - width - 1, topRight, topRight - width);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Panel(Vec2 size) {
    const float x = size.x / 2, y = size.y / 2;
    return Quad({-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0});
}

MeshBuilder& MeshBuilder::Floor(Vec2 size) {
    const float x = size.x / 2, z = size.y / 2;
    return Quad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z});
}

MeshBuilder& MeshBuilder::Ring(float innerRadius, float outerRadius, int segments) {
    std::vector<MeshVertex> points;
    // One row more than there are segments: the last lies on the first but has v = 1, so the
    // texture does not run backwards across the seam.
    for (int i = 0; i <= segments; ++i) {
        const float turn = static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 outward(std::cos(2 * Pi * turn), 0, std::sin(2 * Pi * turn));
        points.push_back(Painted(outward * innerRadius, {0, turn}));
        points.push_back(Painted(outward * outerRadius, {1, turn}));
    }
    return Grid(points, 2);
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size) {
    const auto at = [&](float x, float y, float z) { return center + Vec3(x, y, z) * glm::abs(size) / 2.0f; };
    // Changing the sign of `s` gives the opposite face and also swaps its left and right, so both
    // run clockwise seen from outside.
    for (const float s : {-1.0f, 1.0f}) {
        Quad(at(s, -1, s), at(s, 1, s), at(-s, 1, s), at(-s, -1, s));
        Quad(at(s, -1, -s), at(s, 1, -s), at(s, 1, s), at(s, -1, s));
        Quad(at(-1, s, -s), at(-1, s, s), at(1, s, s), at(1, s, -s));
    }
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (MeshVertex vertex : mesh.Vertices()) {
        vertex.color = vertex.color * color;
        vertex.glow = std::max(vertex.glow, glow);
        AddVertex(vertex);
    }
    const auto& added = mesh.Indices();
    for (std::size_t i = 0; i < added.size(); i += 3) {
        AddTriangle(first + added[i], first + added[i + 1], first + added[i + 2]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::MirrorX() {
    const Mesh half(vertices, indices);
    MeshBuilder whole;
    // The copied half already carries its placement, so it is added once as it is and once with x
    // negated, where `AddTriangle` reverses the winding.
    whole.Append(half).At({}, NoRotation, {-1, 1, 1}).Append(half);
    vertices = std::move(whole.vertices);
    indices = std::move(whole.indices);
    return *this;
}

MeshPtr MeshBuilder::Build() {
    return std::make_shared<Mesh>(std::exchange(vertices, {}), std::exchange(indices, {}));
}

}  // namespace fivelane
