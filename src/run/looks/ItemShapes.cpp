/*
 * Builds the road's items out of simple solids and flat panels. Meshes are drawn through
 * `SharedMesh` under a name, and later items with that name reuse them without drawing again. So
 * whatever changes the geometry has to be part of the name, while what differs between items of
 * one shape goes into the renderer's tint, position or scale. The drawing code keeps a current
 * transform and paint in the `MeshBuilder`, so the order of its calls matters.
 */
#include "run/looks/ItemShapes.h"

#include <fmt/format.h>

#include "engine/Time.h"
#include "run/looks/Stock.h"

namespace fivelane::itemShapes {
namespace {

using stock::SharedMesh;
using stock::Surfaces;

/// Turns its object about the upright, in step with every other.
class Twirl : public Component {
    // The angle comes from the clock and is not added up frame by frame, so items spawned at
    // different times still match. A turn takes 1.8 s: at 2.7 s, 540 degrees wraps to 180.
    // Wrapping in double before the angle is stored keeps the motion smooth in a long run.
    void OnFrame() override {
        constexpr double DegreesPerSecond = 200;
        GetTransform().SetLocalAngles({0, std::fmod(Time::Now() * DegreesPerSecond, 360), 0});
    }
};

void AddTreasure(Object& parent, MeshPtr mesh, Color color, Vec3 position = {}) {
    MeshRenderer& treasure = AddMesh(parent, "Treasure", std::move(mesh), Surfaces().glossy, position);
    treasure.tint = color;
    treasure.GetObject().Add<Twirl>();
    // The halo is a child of the parent, not of the treasure, so it does not turn with it.
    stock::AddBillboard(parent, Surfaces().halo, 0.46f, color.WithAlpha(0.4f), position);
}

/// Four bars round a rectangle that faces -z.
void DrawFrame(MeshBuilder& mesh, Vec3 centre, Vec2 size, float bar) {
    // The bars lie inside the outline, so `size` is the outer size. For 0.62 wide with a bar of
    // 0.03, the uprights are centred at 0.295 either side and end at 0.31.
    for (const float side : {-0.5f, 0.5f}) {
        mesh.Box(centre + Vec3(side * (size.x - bar), 0, 0), {bar, size.y, bar});
        mesh.Box(centre + Vec3(0, side * (size.y - bar), 0), {size.x, bar, bar});
    }
}

/// A stroke on the plane at `z`, seen from -z.
void DrawStroke(MeshBuilder& mesh, Vec2 from, Vec2 to, float width, float z) {
    // The panel is centred between the ends and turned to the stroke's angle. It is longer by one
    // width, half at each end, so that strokes which meet at a point close the corner. The last
    // `At({})` clears the turn for whatever is drawn next.
    const Vec2 along = to - from;
    mesh.At(Vec3((from + to) / 2.0f, z), Euler({0, 0, glm::degrees(std::atan2(along.y, along.x))}))
        .Panel({glm::length(along) + width, width})
        .At({});
}

// The mesh's name holds the sign and the width alone. Walls that share both must also share height
// and depth, or the later one gets the earlier one's mesh.
void AddBlock(Object& parent, Vec3 size, std::string_view sign,
              const std::vector<std::pair<Vec2, Vec2>>& strokes) {
    const auto draw = [&](MeshBuilder& mesh) {
        mesh.Paint(Color::Hex(0x9C0636), 0.75f).Box({}, size);
        mesh.Paint(Color::Hex(0xFF5C8A), 0.9f).Box({0, size.y / 2, 0}, {size.x, 0.006f, size.z});
        DrawFrame(mesh.Paint(stock::Harm, 1), {0, 0, -size.z / 2}, size, 0.022f);
        mesh.Paint(colors::White, 1);
        // The frame's bars stand out 0.011 from the face, so the 0.012 puts the sign just in front
        // of them.
        for (const auto& [from, to] : strokes) DrawStroke(mesh, from, to, 0.02f, -size.z / 2 - 0.012f);
    };
    AddMesh(parent, "Wall", SharedMesh(fmt::format("wall {} {}", sign, size.x), draw), Surfaces().lit);
}

}  // namespace

std::vector<Ref<MeshRenderer>> AddOrb(Object& parent, float radius) {
    // Flat discs that face the camera, staggered in depth so that they always sort the same way.
    MeshRenderer& halo = stock::AddBillboard(parent, Surfaces().halo, radius * 4.4f,
                                             colors::White.WithAlpha(0.5f), {0, 0, 0.02f});
    MeshRenderer& ball = stock::AddBillboard(parent, Surfaces().disc, radius * 2, colors::White);
    // Not returned, so this layer stays white while the road's colour tints the other two.
    stock::AddBillboard(parent, Surfaces().smoke, radius * 2.1f, colors::White, {0, 0.004f, -0.03f});
    return {halo, ball};
}

MeshRenderer& AddCrate(Object& parent) {
    const auto draw = [](MeshBuilder& mesh) {
        constexpr float Side = 0.17f;
        mesh.At({}, Euler({0, 0, 45})).Paint(Color::Hex(0x9098B0), 0.7f).Box({}, Vec3(Side));
        // The turn of 45 degrees still holds here, so the frame follows the box. It is 0.01 larger
        // to show beyond the box's edges.
        DrawFrame(mesh.Paint(colors::White, 1), {0, 0, -Side / 2}, Vec2(Side + 0.01f), 0.026f);
    };
    return AddMesh(parent, "Crate", SharedMesh("crate", draw), Surfaces().lit);
}

void AddGem(Object& parent, Color color) {
    const auto draw = [](MeshBuilder& mesh) {
        mesh.Paint(colors::White, 0.5f).Lathe({{0, -0.11f}, {0.12f, 0.04f}, {0.07f, 0.1f}, {0, 0.1f}}, 6);
    };
    AddTreasure(parent, SharedMesh("gem", draw), color);
}

void AddCoin(Object& parent, Vec3 position) {
    const auto draw = [](MeshBuilder& mesh) {
        mesh.Paint(colors::White, 0.6f).Tube({{0, 0, -0.014f}, {0, 0, 0.014f}}, 0.095f, 12);
        // The inner piece is deeper than the coin by 0.004 on either side, so that it stands out
        // from both faces.
        mesh.Paint(Color::Hex(0xF0A850), 0.6f).Tube({{0, 0, -0.018f}, {0, 0, 0.018f}}, 0.058f, 4);
    };
    AddTreasure(parent, SharedMesh("coin", draw), stock::Reward, position);
}

void AddCrown(Object& parent) {
    const auto draw = [](MeshBuilder& mesh) {
        mesh.Paint(colors::White, 0.6f)
            .Prism({{-0.12f, -0.1f},
                    {-0.15f, 0.09f},
                    {-0.065f, 0.01f},
                    {0, 0.13f},
                    {0.065f, 0.01f},
                    {0.15f, 0.09f},
                    {0.12f, -0.1f}},
                   0.06f);
    };
    // The crown reaches 0.1 below its middle, so the lift leaves it 0.08 clear of the road.
    AddTreasure(parent, SharedMesh("crown", draw), stock::Reward, {0, 0.18f, 0});
}

void AddWall(Object& parent, Vec3 size) {
    constexpr float R = 0.055f;
    AddBlock(parent, size, "cross", {{{-R, -R}, {R, R}}, {{-R, R}, {R, -R}}});
}

void AddMovingWall(Object& parent, Vec3 size) {
    constexpr float Tip = 0.09f, Tail = 0.04f, R = 0.05f;
    // Both strokes of an arrow start at its tip. The sign "arrows" keeps this mesh apart from the
    // plain wall of the same width.
    AddBlock(
        parent, size, "arrows",
        {{{-Tip, 0}, {-Tail, R}}, {{-Tip, 0}, {-Tail, -R}}, {{Tip, 0}, {Tail, R}}, {{Tip, 0}, {Tail, -R}}});
}

void AddChevrons(Object& parent, float width, Color color, float yaw) {
    const auto draw = [](MeshBuilder& mesh) {
        for (const float z : {-1.0f, -0.3f, 0.4f}) {
            // The right half of one arrow: its inner edge lies 0.35 further along +z than its
            // outer edge, so it points the way the car drives. `MirrorX` adds the left half once
            // the three are drawn.
            mesh.Quad({0, 0, z + 0.35f}, {0, 0, z + 0.7f}, {0.5f, 0, z + 0.35f}, {0.5f, 0, z});
        }
        mesh.MirrorX();
    };
    MeshRenderer& arrows =
        AddMesh(parent, "Chevrons", SharedMesh("chevrons", draw), Surfaces().neon, {0, 0.015f, 0});
    arrows.tint = color;
    // The mesh is one unit wide, so `width` is used as the scale, and one mesh serves the narrow
    // and the wide pads alike. The length stays the same.
    arrows.GetTransform().SetLocalScale({width, 1, 1}).SetLocalAngles({0, yaw, 0});
}

void AddGate(Object& parent, Vec2 size, float foot, Color color) {
    const Vec3 centre{0, foot + size.y / 2, 0};
    // The size is part of the name because it is drawn into the mesh; scaling one frame would
    // stretch the 0.03 bars. Colour and foot are left out, as they go into the tint and the
    // position.
    const std::string key = fmt::format("{} {}", size.x, size.y);
    const auto frame = [&](MeshBuilder& mesh) { DrawFrame(mesh, {}, size, 0.03f); };
    const auto pane = [&](MeshBuilder& mesh) { mesh.Panel(size); };
    AddMesh(parent, "Frame", SharedMesh("gate " + key, frame), Surfaces().neon, centre).tint = color;
    AddMesh(parent, "Pane", SharedMesh("pane " + key, pane), Surfaces().film, centre).tint =
        color.Shaded(0.6f).WithAlpha(0.55f);
}

void AddBand(Object& parent, Color color) {
    // The decal is long in z, so the quarter turn lays its length across the road.
    stock::AddDecal(parent, Surfaces().beam, {0.9f, RoadSpan}, color, {0, 0.015f, 0})
        .GetTransform()
        .SetLocalAngles({0, 90, 0});
}

// Shared with `AddArchBursts`, so that its bursts stay on the posts if the arch changes size.
constexpr float ArchWidth = RoadSpan + 0.3f, ArchBanner = 1.55f;

void AddFinishArch(Object& parent) {
    const auto draw = [](MeshBuilder& mesh) {
        constexpr int Columns = 12, Rows = 2;
        constexpr float Width = ArchWidth, Square = Width / Columns, Banner = ArchBanner;
        // One pass draws the banner's squares and the matching floor tiles. For i = 13, column and
        // row are both 1; the sum is even, so the square is dark.
        for (int i = 0; i < Columns * Rows; ++i) {
            const int column = i % Columns, row = i / Columns;
            const Vec2 at = (Vec2(column, row) + 0.5f) * Square - Vec2(Width / 2, 0);
            mesh.Paint((column + row) % 2 ? colors::White : stock::Ink);
            mesh.At({at.x, Banner + at.y, 0}).Panel(Vec2(Square));
            // The same place laid flat: x is squeezed from the arch's width to the road's, and the
            // depth is three times the square.
            mesh.At({at.x * RoadSpan / Width, 0.015f, at.y * 3}).Floor({RoadSpan / Columns, Square * 3});
        }
        // The loop leaves the last tile's offset in force; without this reset the frame and posts
        // would be drawn shifted.
        mesh.At({}).Paint(stock::Reward);
        // The extra 0.08 leaves 0.04 on each side, just the bar's thickness, so the frame
        // surrounds the squares and covers none.
        DrawFrame(mesh, {0, Banner + Square, 0}, {Width + 0.08f, Rows * Square + 0.08f}, 0.04f);
        for (const float side : {-0.5f, 0.5f})
            mesh.Box({side * (Width + 0.04f), Banner / 2, 0}, {0.06f, Banner, 0.06f});
    };
    AddMesh(parent, "Arch", SharedMesh("finish", draw), Surfaces().neon);
}

ArchBursts AddArchBursts(Object& parent) {
    constexpr int PerPost = 4;
    const std::vector palette{stock::Reward, stock::Take, stock::Pink, colors::White};
    ArchBursts bursts;
    for (int i = 0; i < PerPost; ++i) {
        // The middle of each quarter of the post: about 0.19, 0.58, 0.97 and 1.36. Going up in `i`
        // gives both lists their order from the foot.
        const float height = ArchBanner * (static_cast<float>(i) + 0.5f) / PerPost;
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 post{side * (ArchWidth + 0.04f) / 2, height, 0};
            ParticleSystem& burst = stock::AddEffect(
                parent, "Burst", {stock::Sparks(12, 0.5f, stock::Reward), stock::Shards(18, 0.6f, palette)},
                post);
            (side < 0 ? bursts.left : bursts.right).emplace_back(burst);
        }
    }
    return bursts;
}

MeshRenderer& AddMountain(Object& parent) {
    const auto draw = [](MeshBuilder& mesh) {
        constexpr Vec3 Peak{0, 2.2f, 0};
        mesh.Paint(Color::Hex(0x302850)).Lathe({{3, -2}, {0, Peak.y}}, 4).Paint(colors::White, 1);
        // The same base corners as the four-sided cone above, so the white lines run up its
        // ridges. Change the two together.
        for (const Vec3 foot : {Vec3(3, -2, 0), Vec3(-3, -2, 0), Vec3(0, -2, 3), Vec3(0, -2, -3)}) {
            mesh.Tube({foot, Peak}, 0.03f, 3);
        }
    };
    return AddMesh(parent, "Mountain", SharedMesh("mountain", draw), Surfaces().lit);
}

MeshRenderer& AddHoop(Object& parent) {
    const auto draw = [](MeshBuilder& mesh) {
        // The ring is turned upright, with its centre 0.6 above the body. Its lower part reaches
        // below the road.
        mesh.At({0, 0.6f, 0}, Euler({-90, 0, 0})).Ring(1.75f, 1.82f, 36);
    };
    return AddMesh(parent, "Hoop", SharedMesh("hoop", draw), Surfaces().neon);
}

}  // namespace fivelane::itemShapes
