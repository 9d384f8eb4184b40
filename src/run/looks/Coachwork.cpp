/*
 * Turns a car's measurements into three meshes, sorted by finish into those that take the car's
 * colour, the trail colour or keep their own. Pieces pass through Use, which picks the builder and
 * sets its colour, and the ones that may come in pairs through Sides, which mirrors them. Wheels
 * and exhausts are also noted in the shape as positions. Done comes last and once, since it moves
 * the shape out.
 */
#include "run/looks/Coachwork.h"

#include <algorithm>

namespace fivelane {
namespace {

constexpr Color Glass = Color::Hex(0x141038);
constexpr Color Carbon = Color::Hex(0x15121F);
constexpr Color Chrome = Color::Hex(0xB9C0DC);
constexpr Color Rubber = Color::Hex(0x17141F);
constexpr Color ShadedPaint = Color::Hex(0x70708A);

/// The right half of a section, from the bottom up, with its mirror image added.
LoftSection Mirrored(LoftSection half) {
    // Goes back from the top so that the points form one ring: five points become ten, with point
    // 9 opposite point 0. The count is read before the first push.
    for (std::size_t i = half.size(); i-- > 0;) half.push_back(half[i] * Vec3(-1, 1, 1));
    return half;
}

Vec2 OnCircle(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

MeshBuilder& Coachwork::Use(Finish finish) {
    switch (finish) {
        case Finish::Paint: return paint.Paint(colors::White);
        case Finish::DarkPaint: return paint.Paint(ShadedPaint);
        case Finish::Neon: return neon;
        case Finish::Glass: return trim.Paint(Glass);
        case Finish::Carbon: return trim.Paint(Carbon);
        case Finish::Chrome: return trim.Paint(Chrome);
        case Finish::White: return trim.Paint(Color::Hex(0xF2F6FF), 0.25f);
        case Finish::Headlamp: return trim.Paint(Color::Hex(0xF0FDFF), 1);
        case Finish::TailLamp: return trim.Paint(Color::Hex(0xFF3D6E), 1);
    }
    return trim;
}

template <class Draw>
Coachwork& Coachwork::Sides(Finish finish, float x, Draw draw) {
    MeshBuilder& mesh = Use(finish);
    draw(mesh, Vec3(1, 1, 1));
    if (x > 0) draw(mesh, Vec3(-1, 1, 1));
    // A builder is shared by many pieces and keeps its placement and smoothing. Left as they are,
    // a later Hull, which sets neither, would be drawn where the last Block stood.
    mesh.At({}).Smooth(false);
    return *this;
}

Coachwork& Coachwork::Hull(const std::vector<HullCut>& cuts) {
    std::vector<LoftSection> sections;
    sections.reserve(cuts.size());
    for (const auto& [z, halfWidth, floor, shoulder, deck] : cuts) {
        // The body is widest 72% of the way up to the shoulder: with floor 0.32 and shoulder 0.8
        // that is at about 0.67. Below it tucks in to 0.9 of the width, above it closes in to a
        // flat deck.
        sections.push_back(Mirrored({{halfWidth * 0.9f, floor, z},
                                     {halfWidth * 0.97f, Mix(floor, shoulder, 0.25f), z},
                                     {halfWidth, Mix(floor, shoulder, 0.72f), z},
                                     {halfWidth * 0.86f, shoulder, z},
                                     {halfWidth * 0.42f, deck, z}}));
    }
    // Face n lies between points n and n + 1 of the ring of ten. So 0 and 8 are the lowest strips
    // of the two sides and 9 is the underside.
    const auto shadeSills = [](int, int point) {
        return point == 0 || point >= 8 ? ShadedPaint : colors::White;
    };
    Use(Finish::Paint).Loft(sections, {.faceColor = shadeSills});
    return *this;
}

Coachwork& Coachwork::Cabin(const std::vector<CabinCut>& cuts) {
    std::vector<LoftSection> sections;
    for (const auto& [z, sillHalfWidth, sill, roofHalfWidth, roof] : cuts) {
        // Capped so that the upper side point cannot fall below the sill where the cabin tapers
        // out, as with a sill at 0.84 and a roof at 0.88.
        const float pillar = std::min(0.05f, roof - sill);
        sections.push_back(Mirrored({{sillHalfWidth, sill, z},
                                     {roofHalfWidth + 0.04f, roof - pillar, z},
                                     {roofHalfWidth - 0.05f, roof, z}}));
    }
    // Of the five faces across, 0 and 4 are the sides, 1 and 3 the narrow strips beside the roof,
    // and 2 the roof. Level means a rise under 0.15 per unit of length: 0.01 over 0.75 is painted,
    // 0.52 over 1.15 is a windscreen.
    const auto painted = [&](int section, int point) {
        const CabinCut &rear = cuts[section], &front = cuts[section + 1];
        const bool level = std::abs(front.roof - rear.roof) < 0.15f * (front.z - rear.z);
        const bool isPillar = point % 2 == 1;
        return isPillar || (point == 2 ? level : section == 0);
    };
    // The same loft is drawn into two meshes, each leaving the other's faces clear. The inner
    // lambda copies what it uses because it outlives this call.
    const auto only = [&](bool wanted, Color color) {
        return LoftOptions{.closed = false, .faceColor = [=](int section, int point) {
                               return painted(section, point) == wanted ? color : colors::Clear;
                           }};
    };
    Use(Finish::Paint).Loft(sections, only(true, colors::White));
    Use(Finish::Glass).Loft(sections, only(false, Glass));
    return *this;
}

Coachwork& Coachwork::Pod(Finish finish, float x, const std::vector<PodCut>& cuts) {
    constexpr int Corners = 10;
    return Sides(finish, x, [&](MeshBuilder& mesh, Vec3 side) {
        std::vector<LoftSection> sections;
        for (const auto& [z, halfWidth, bottom, top] : cuts) {
            LoftSection& section = sections.emplace_back();
            for (int i = 0; i < Corners; ++i) {
                const Vec2 at = OnCircle(360.0f * static_cast<float>(i) / Corners);
                // The highest of ten corners is at 72 degrees, with a sine of 0.951. Times 0.525
                // that is 0.499, so the flat top and bottom land on the given heights; 0.5 would
                // fall short.
                section.push_back(side *
                                  Vec3(x + at.x * halfWidth, Mix(bottom, top, 0.5f + at.y * 0.525f), z));
            }
        }
        mesh.Smooth().Loft(sections);
    });
}

Coachwork& Coachwork::Block(Finish finish, Vec3 centre, Vec3 size, float pitch) {
    return Sides(finish, centre.x, [&](MeshBuilder& mesh, Vec3 side) {
        mesh.At(centre * side, Euler({pitch, 0, 0})).Box({}, size);
    });
}

Coachwork& Coachwork::Round(Finish finish, Vec3 centre, float radius) {
    constexpr Vec3 HalfDepth{0, 0, 0.05f};
    return Sides(finish, centre.x, [&](MeshBuilder& mesh, Vec3 side) {
        mesh.Tube({centre * side - HalfDepth, centre * side + HalfDepth}, radius, 8);
    });
}

Coachwork& Coachwork::Bar(Finish finish, const std::vector<Vec3>& path, float radius) {
    // The point farthest out decides on mirroring, so a bar may end at x 0 and still get its other
    // half. The path must not be empty.
    const float reach = std::ranges::max(path, {}, &Vec3::x).x;
    return Sides(finish, reach,
                 [&](MeshBuilder& mesh, Vec3 side) { mesh.At({}, NoRotation, side).Tube(path, radius, 4); });
}

Coachwork& Coachwork::Fin(Finish finish, float x, const std::vector<Vec2>& outline, float thickness) {
    return Sides(finish, x, [&](MeshBuilder& mesh, Vec3 side) {
        // The quarter turn lays the outline's first coordinate along +z and its thickness across
        // the car.
        mesh.At({x * side.x, 0, 0}, Euler({0, -90, 0})).Prism(outline, thickness);
    });
}

Coachwork& Coachwork::Wing(Finish finish, Vec3 centre, float span, float chord, float foot) {
    const float rear = centre.z - chord / 2, front = centre.z + chord / 2, y = centre.y;
    return Block(finish, centre, {span, 0.05f, chord}, 9)
        .Fin(Finish::Paint, span / 2,
             {{rear - 0.06f, y + 0.15f}, {front, y + 0.03f}, {front, y - 0.11f}, {rear, y - 0.11f}})
        .Fin(Finish::Carbon, span * 0.27f,
             {{centre.z - 0.08f, y}, {centre.z + 0.08f, y}, {front + 0.14f, foot}, {front - 0.1f, foot}});
}

Coachwork& Coachwork::Wheels(Axle axle) {
    shape.axles.push_back(axle);
    return *this;
}

Coachwork& Coachwork::ArchedWheels(Axle axle) {
    // The arch ends 0.01 short of the tyre's outer face and starts 0.1 inside its inner one: for
    // outerX 1.06 and width 0.36, from 0.6 to 1.05.
    const float lip = axle.outerX - 0.01f, root = axle.outerX - axle.width - 0.1f;
    Sides(Finish::Paint, lip, [&](MeshBuilder& mesh, Vec3 side) {
        std::vector<LoftSection> sections;
        for (const float degrees : {-18.0f, 20.0f, 55.0f, 90.0f, 125.0f, 160.0f, 198.0f}) {
            const auto at = [&](float x, float clearance) {
                const Vec2 out = OnCircle(degrees) * (axle.radius + clearance);
                return side * Vec3(x, axle.radius + out.y, axle.z + out.x);
            };
            sections.push_back(
                {at(root, 0.05f), at(lip, 0.05f), at(lip, 0.1f), at(lip - 0.1f, 0.15f), at(root, 0.13f)});
        }
        mesh.Loft(sections,
                  {.faceColor = [](int, int point) { return point == 0 ? Carbon : colors::White; }});
    });
    // The dark of the wheel well, just proud of the body's side.
    std::vector<Vec2> well;
    // The bound lets 198 in, which gives seven points and the same ends as the arch.
    for (float degrees = -18; degrees < 200; degrees += 36) {
        well.push_back(Vec2(axle.z, axle.radius) + OnCircle(degrees) * (axle.radius + 0.08f));
    }
    return Fin(Finish::Carbon, axle.outerX - 0.07f, well, 0.02f).Wheels(axle);
}

Coachwork& Coachwork::Exhausts(Vec3 right, float radius) {
    shape.exhaust = right;
    return Round(Finish::Chrome, right, radius)
        .Round(Finish::Neon, right - Vec3(0, 0, 0.015f), radius * 0.7f);
}

CarShape Coachwork::Done() {
    shape.paint = paint.Build();
    shape.neon = neon.Build();
    shape.trim = trim.Build();
    // Neon is left out of the height, and so are the wheels.
    for (const MeshPtr& mesh : {shape.paint, shape.trim}) {
        for (const MeshVertex& vertex : mesh->Vertices())
            shape.height = std::max(shape.height, vertex.position.y);
    }
    return std::move(shape);
}

void DrawWheel(MeshBuilder& mesh) {
    constexpr int Segments = 14, Spokes = 5;
    // Lays the lathe's axis along x, with the end at 0.5 outward. The last outline point, 0.44,
    // dishes that face.
    mesh.At({}, Euler({0, 0, -90})).Smooth();
    mesh.Paint(Rubber).Lathe({{0, -0.5f}, {0.92f, -0.5f}, {1, -0.3f}, {1, 0.3f}, {0.92f, 0.5f}, {0, 0.44f}},
                             Segments);
    // Rim and spokes lie 0.01 outside the tyre's face at 0.5, so that the two do not coincide.
    mesh.Smooth(false).At({0.51f, 0, 0}, Euler({0, 0, -90}));
    mesh.Paint(Color::Hex(0xDDF6FF), 0.8f).Ring(0.62f, 0.7f, Segments);
    mesh.Paint(Chrome, 0.3f);
    for (int i = 0; i < Spokes; ++i) {
        mesh.At({0.51f, 0, 0}, Euler({360.0f * static_cast<float>(i) / Spokes, 0, 0}))
            .Quad({0, 0, -0.13f}, {0, 0.64f, -0.05f}, {0, 0.64f, 0.05f}, {0, 0, 0.13f});
    }
}

}  // namespace fivelane
