// The mesh builder's shapes that are skins over cross-sections.

#include <algorithm>
#include <numeric>

#include "engine/render/MeshBuilder.h"

namespace fivelane {
namespace {

Vec3 Centroid(const LoftSection& section) {
    return std::accumulate(section.begin(), section.end(), Vec3{}) / static_cast<float>(section.size());
}

/// The faces of a loft: face (s, p) lies between sections s and s + 1 and points p and p + 1.
class Skin {
public:
    // Keeps a reference, so the sections must outlive the skin. Closing adds a column from the
    // last point back to the first: four points give four columns, or three when open.
    Skin(const std::vector<LoftSection>& sections, bool closed)
        : sections(sections),
          points(static_cast<int>(sections[0].size())),
          rows(static_cast<int>(sections.size()) - 1),
          columns(closed ? points : points - 1),
          closed(closed) {}

    int Rows() const { return rows; }
    int Columns() const { return columns; }
    // Column `points` wraps to 0. `at` throws if this section has fewer points than the first one.
    Vec3 Point(int s, int p) const { return sections[s].at(p % points); }

    /// As long as the face is large, and zero for a face beyond the edge.
    Vec3 FaceNormal(int s, int p) const {
        if (closed) p = (p + points) % points;
        if (s < 0 || s >= rows || p < 0 || p >= columns) return {};
        // Crossing the diagonals still gives a direction when one side of the face has shrunk to a
        // point.
        return glm::cross(Point(s + 1, p + 1) - Point(s, p), Point(s, p + 1) - Point(s + 1, p));
    }

    // Sums unit normals, so that each adjoining face counts alike however large it is. `AddVertex`
    // brings the sum to unit length.
    Vec3 PointNormal(int s, int p) const {
        Vec3 sum{};
        for (const int row : {s - 1, s}) {
            for (const int column : {p - 1, p}) sum += DirectionOr(FaceNormal(row, column), {});
        }
        return sum;
    }

    // Adds up, weighted by area, how far the faces look away from the middle of their two
    // sections. Only the sign of the total counts, so a few faces that look inward, as on a
    // concave outline, need not decide it.
    bool FacesInward() const {
        const Vec3 middle = (Centroid(sections.front()) + Centroid(sections.back())) / 2.0f;
        float outwardness = 0;
        for (int s = 0; s < rows; ++s) {
            // A faint pull toward the middle of the whole settles shapes with no side walls, like a lens.
            const Vec3 spine = Mix((Centroid(sections[s]) + Centroid(sections[s + 1])) / 2.0f, middle, 0.01f);
            for (int p = 0; p < columns; ++p) {
                outwardness += glm::dot(FaceNormal(s, p), (Point(s, p) + Point(s + 1, p + 1)) / 2.0f - spine);
            }
        }
        return outwardness < 0;
    }

private:
    const std::vector<LoftSection>& sections;
    int points, rows, columns;
    bool closed;
};

/// Whether the corner at `b` can be cut off an outline that runs clockwise about `normal`.
bool IsEar(Vec3 a, Vec3 b, Vec3 c, const LoftSection& outline, Vec3 normal) {
    const auto turns = [&](Vec3 from, Vec3 to, Vec3 point) {
        return glm::dot(glm::cross(to - from, point - from), normal) >= 0;
    };
    // A point on the triangle's edge blocks the ear too. Comparing positions, not places in the
    // list, lets repeats of the three corners pass.
    return turns(a, b, c) && std::ranges::none_of(outline, [&](Vec3 p) {
               return p != a && p != b && p != c && turns(a, b, p) && turns(b, c, p) && turns(c, a, p);
           });
}

LoftSection Circle(Vec3 center, Quat facing, float radius, int segments) {
    LoftSection circle;
    // The last point does not repeat the first, since a closed loft joins them itself.
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
        circle.push_back(center + facing * Vec3(std::cos(angle), std::sin(angle), 0) * radius);
    }
    return circle;
}

}  // namespace

MeshBuilder& MeshBuilder::Loft(const std::vector<LoftSection>& sections, const LoftOptions& options) {
    if (sections.size() < 2 || sections[0].size() < 2) return *this;
    const Skin skin(sections, options.closed);
    const bool inward = skin.FacesInward();

    for (int s = 0; s < skin.Rows(); ++s) {
        for (int p = 0; p < skin.Columns(); ++p) {
            const Color shade = options.faceColor ? options.faceColor(s, p) : color;
            if (options.faceColor && shade.a == 0) continue;
            const auto corner = [&](int row, int column) {
                // Faces share no vertices, so each can have its own colour; smooth shading comes
                // from equal normals at the same point. A face left out for its alpha still counts
                // in its neighbours' normals.
                const Vec3 normal = smooth ? skin.PointNormal(row, column) : skin.FaceNormal(s, p);
                // `column` is not wrapped here: with 12 points the last face of a closed loft runs
                // from u = 11/12 to 1, not back to 0.
                const Vec2 uv = Vec2(column, row) / Vec2(skin.Columns(), skin.Rows());
                return AddVertex({skin.Point(row, column), shade, uv, glow, inward ? -normal : normal});
            };
            std::array face{corner(s, p), corner(s + 1, p), corner(s + 1, p + 1), corner(s, p + 1)};
            // Swapping two opposite corners reverses the winding, to match the negated normals.
            if (inward) std::swap(face[1], face[3]);
            AddTriangle(face[0], face[1], face[2]);
            AddTriangle(face[0], face[2], face[3]);
        }
    }
    if (options.closed && options.capped) {
        // Each end faces away from the section next to it. Caps take the builder's paint, not
        // `faceColor`.
        Cap(sections.front(), Centroid(sections.front()) - Centroid(sections[1]));
        Cap(sections.back(), Centroid(sections.back()) - Centroid(sections[sections.size() - 2]));
    }
    return *this;
}

void MeshBuilder::Cap(LoftSection outline, Vec3 outward) {
    Vec3 normal{};
    // Parts of the fan outside a concave outline come out negative and cancel, so the sum shows
    // which way the whole outline runs.
    for (std::size_t i = 2; i < outline.size(); ++i) {
        normal += glm::cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    }
    if (glm::dot(normal, outward) < 0) {
        std::ranges::reverse(outline);
        normal = -normal;
    }
    // An outline that crosses itself may have no ear left: give up after one full round without one.
    for (std::size_t misses = 0; outline.size() >= 3 && misses < outline.size();) {
        if (IsEar(outline[0], outline[1], outline[2], outline, normal)) {
            Triangle(outline[0], outline[1], outline[2]);
            outline.erase(outline.begin() + 1);
            // A cut can make an ear of a corner refused before, so the count starts again. A
            // square ABCD gives ABC, then ACD, and stops at two points.
            misses = 0;
        } else {
            std::rotate(outline.begin(), outline.begin() + 1, outline.end());
            ++misses;
        }
    }
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int segments) {
    std::vector<LoftSection> rings;
    rings.reserve(profile.size());
    for (const Vec2 point : profile)
        rings.push_back(Circle({0, point.y, 0}, Euler({90, 0, 0}), point.x, segments));
    // No caps: a profile that starts and ends at radius 0 is closed already, and any other stays
    // open at its ends.
    return Loft(rings, {.capped = false});
}

MeshBuilder& MeshBuilder::Sphere(float radius, int segments) {
    // Twelve segments give six bands of 30 degrees. The minimum of two keeps one ring between the
    // poles.
    const int bands = std::max(2, segments / 2);
    // The poles are written as exactly 0, because the sine of a rounded pi is not, and
    // `AddTriangle` drops only corners that coincide exactly.
    std::vector<Vec2> profile{{0, -radius}};
    for (int i = 1; i < bands; ++i) {
        const float angle = Pi * static_cast<float>(i) / static_cast<float>(bands);
        profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    profile.emplace_back(0, radius);
    return Lathe(profile, segments);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
    std::vector<LoftSection> rings;
    Quat facing = NoRotation;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // An inner ring faces along the line from the point before it to the point after, which
        // shares out the bend: on the path (0, 0, 0), (0, 0, 1), (1, 0, 1) the middle one heads
        // for (1, 0, 1). The end rings use their single neighbour.
        const Vec3 heading = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
        // Each ring keeps the last one's up, so the tube never twists.
        facing = LookRotation(heading, facing * axis::Up);
        rings.push_back(Circle(path[i], facing, radius, sides));
    }
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Prism(const std::vector<Vec2>& outline, float depth) {
    // The outline is used twice, as the two ends of a closed loft. It may run either way round,
    // since `Loft` and `Cap` work out for themselves which side is outside.
    std::vector<LoftSection> ends(2);
    for (const Vec2 point : outline) {
        ends[0].emplace_back(point, -depth / 2);
        ends[1].emplace_back(point, depth / 2);
    }
    return Loft(ends);
}

}  // namespace fivelane
