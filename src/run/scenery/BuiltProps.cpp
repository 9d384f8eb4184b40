/*
 * Turns a seed into the meshes of man-made props, each mesh paired with the coat that chooses its
 * material. Props that vary in size or place draw their numbers from a random source started with
 * the seed, so a seed gives the same prop again. Neon and halos are painted white, with alpha as
 * their strength, because the coat's material brings the palette's colour. Fronts face -z, and the
 * lights on them stand slightly proud on that side.
 */
#include "engine/Random.h"
#include "run/scenery/Neon.h"
#include "run/scenery/Props.h"

namespace fivelane::props {
namespace {

constexpr Color Gold = Color::Hex(0xFFC83C);

Color Faint(float alpha) { return colors::White.WithAlpha(alpha); }
Coat NeonOf(int seed) { return seed % 2 == 0 ? Coat::EdgeNeon : Coat::AccentNeon; }
MeshPtr Halo(Vec3 at, Vec2 size, float alpha = 1) {
    return MeshBuilder().Paint(Faint(alpha)).At(at).Panel(size).Build();
}

MeshPtr Neon(const std::vector<Vec3>& path, float width, float alpha = 1) {
    MeshBuilder mesh;
    AddNeon(mesh, path, width, Faint(alpha));
    return mesh.Build();
}

/// The walls of a prism of `sides` sides that tapers from one (radius, y) to another, with windows on them.
void AddStoreys(MeshBuilder& mesh, int sides, Vec2 bottom, Vec2 top, RandomSource& random) {
    constexpr Vec2 Window{0.3f, 0.36f};
    const float step = 2 * Pi / static_cast<float>(sides);
    // Rounds a wall to whole windows, so that none is cut at a corner. A four-sided building with
    // a half width of 1.2 has walls 2.4 wide, which take 8 columns of 0.3.
    const float columns = std::round(2 * bottom.x * std::sin(step / 2) / Window.x);
    for (int side = 0; side < sides; ++side) {
        // Shifts each wall by a whole number of windows, so the walls differ while their columns
        // still end at the corners.
        const Vec2 firstWindow(random.Range(0, 200), 0);
        const auto corner = [&](Vec2 level, float across) {
            // The extra half step puts the corners of a four-sided prism on the diagonals, so its
            // walls face squarely along x and z.
            const float angle = step * (static_cast<float>(side) + across + 0.5f);
            // The foot of a building is lost in the haze.
            return MeshVertex{{level.x * std::cos(angle), level.y, level.x * std::sin(angle)},
                              Faint(level.y == 0 ? 0.2f : 1),
                              firstWindow + Vec2(across * columns, level.y / Window.y)};
        };
        mesh.Face({corner(bottom, 0), corner(top, 0), corner(top, 1), corner(bottom, 1)});
    }
}

}  // namespace

Prop Building(int seed) {
    RandomSource random(seed);
    const float half = random.Range(1.0f, 1.5f), height = random.Range(5.0f, 9.0f);
    // AddStoreys measures to the corners, not to the walls: a half width of 1 needs a radius of
    // 1.41.
    const float corner = half * std::sqrt(2.0f), front = -half - 0.03f;
    MeshBuilder walls, roof, neon;
    AddStoreys(walls, 4, {corner, 0}, {corner, height}, random);
    roof.Paint(colors::White.Shaded(0.6f)).At({0, height, 0}).Floor(Vec2(2 * half));
    if (seed % 3 == 0) AddStoreys(walls, 4, {corner * 0.6f, height}, {corner * 0.6f, height + 1.8f}, random);

    AddNeon(neon, {{-half, height - 0.05f, front}, {half, height - 0.05f, front}}, 0.2f);
    const Vec3 sign(-half + 0.5f, height - 1.2f, front);
    // One front in four gets an upright strip, one a ten-sided ring, one a triangle standing on
    // its point, and one stays bare.
    switch (seed % 4) {
        case 0: AddNeon(neon, {{-half, height * 0.3f, front}, {-half, height, front}}, 0.18f); break;
        case 1: AddNeon(neon, ArcPoints(sign, 0.55f, 10), 0.2f); break;
        case 2: AddNeon(neon, ArcPoints(sign, 0.65f, 3, -90, 270), 0.2f); break;
        default: break;
    }
    // Halving the seed ties the colour to the sign: remainders 0 and 1 of the division by 4 give
    // edge neon, 2 and 3 give accent neon.
    return {{Coat::Windows, walls.Build()}, {Coat::Body, roof.Build()}, {NeonOf(seed / 2), neon.Build()}};
}

Prop Tower(int seed) {
    RandomSource random(seed);
    const float radius = random.Range(0.7f, 1.0f), height = random.Range(6.0f, 9.5f), neck = radius * 0.6f;
    MeshBuilder walls, crown, neon;
    AddStoreys(walls, 6, {radius, 0}, {neck, height}, random);
    crown.Paint(Color::Hex(0x9CA0D0)).At({0, height, 0});
    crown.Lathe({{neck, -0.3f}, {radius * 1.5f, 0.15f}, {neck * 0.5f, 0.6f}, {0, 3}}, 8);
    // The crown's widest radius, so the neon below follows its front half from -x round through -z
    // to +x.
    const float rim = radius * 1.5f;
    AddNeon(neon,
            {{-rim, height + 0.15f, 0},
             {-rim * 0.72f, height + 0.15f, -rim * 0.74f},
             {0, height + 0.15f, -rim * 1.03f},
             {rim * 0.72f, height + 0.15f, -rim * 0.74f},
             {rim, height + 0.15f, 0}},
            0.2f);
    return {{Coat::Windows, walls.Build()},
            {Coat::Natural, crown.Build()},
            {Coat::EdgeNeon, neon.Build()},
            {Coat::AccentGlow, Halo({0, height + 3, 0}, Vec2(0.9f))}};
}

Prop Pyramid(int) {
    const Vec3 top(0, 3.2f, 0);
    const MeshPtr stone = MeshBuilder().Paint(Gold.Shaded(0.6f)).Lathe({{3, 0}, {0, top.y}}, 4).Build();
    return {{Coat::Natural, stone},
            {Coat::EdgeNeon, Neon({{-3.05f, 0, 0}, top, {3.05f, 0, 0}}, 0.16f)},
            {Coat::EdgeGlow, Halo(top, Vec2(1.4f))}};
}

Prop Bollard(int) {
    return {{Coat::AccentNeon, Neon({{0, -0.05f, 0}, {0, 0.2f, 0}}, 0.05f)},
            {Coat::AccentGlow, Halo({0, 0.2f, 0}, Vec2(0.2f))}};
}

Prop StreetLamp(int) {
    // The arm leans towards -x. The lamp, its halo and the end of the post are all placed from
    // this point, so they move together.
    const Vec3 head(-0.42f, 1.85f, 0);
    const MeshPtr post =
        MeshBuilder().Tube({{0, -0.2f, 0}, {0, 1.6f, 0}, {-0.14f, 1.82f, 0}, head}, 0.022f, 3).Build();
    return {{Coat::Body, post},
            {Coat::EdgeNeon,
             Neon({head + Vec3(-0.08f, -0.02f, -0.03f), head + Vec3(0.24f, -0.04f, -0.03f)}, 0.09f)},
            {Coat::EdgeGlow, Halo(head + Vec3(0.08f, -0.06f, -0.05f), {0.7f, 0.4f}, 0.4f)}};
}

Prop Coin(int seed) {
    RandomSource random(seed);
    const Vec3 center(0, random.Range(0.2f, 2.0f), 0);
    MeshBuilder coin;
    // One pose serves all three shapes below. It stands the coin on edge, with the low-y side of
    // the profiles as its decorated face.
    coin.At(center, Euler({90, random.Range(-45.0f, 45.0f), 0}));
    coin.Paint(Gold, 0.75f)
        .Lathe({{0.32f, -0.03f}, {0.36f, -0.06f}, {0.44f, -0.06f}, {0.44f, 0.06f}, {0, 0.06f}}, 12);
    // This shallow dish ends at radius 0.32 and y -0.03, exactly where the rim above begins, so no
    // gap shows between them.
    coin.Paint(Color::Hex(0xD88414), 0.75f).Lathe({{0, -0.04f}, {0.32f, -0.03f}}, 12);
    coin.Paint(Color::Hex(0xFFE890), 0.6f).Lathe({{0, -0.14f}, {0.2f, -0.03f}}, 4);
    return {{Coat::Natural, coin.Build()}};
}

Prop Hoop(int seed) {
    constexpr Vec3 Center{0, 0.55f, 0};
    constexpr float Radius = 1.95f;
    // A hexagon looks the same after 60 degrees, so hoops with consecutive seeds twist step by
    // step and repeat after 8.
    const float turn = 7.5f * static_cast<float>(seed);
    MeshBuilder neon;
    AddNeon(neon, ArcPoints(Center, Radius, 6, turn, turn + 360), 0.13f);
    // A wide, faint ribbon round the sharp one serves as its glow.
    AddNeon(neon, ArcPoints(Center, Radius + 0.1f, 6, turn, turn + 360), 0.55f, Faint(0.14f));
    return {{NeonOf(seed / 2), neon.Build()}};
}

Prop Gantry(int) {
    constexpr float Half = 1.45f, Height = 2.3f;
    MeshBuilder frame, neon;
    // The post runs from 0.4 below the ground up to the beam. The mirroring comes before the beam
    // is added, as only the post needs a twin.
    frame.Box({Half, Height / 2 - 0.2f, 0}, {0.09f, Height + 0.4f, 0.09f})
        .MirrorX()
        .Box({0, Height, 0}, {2 * Half + 0.2f, 0.36f, 0.1f});
    for (const float x : {-0.8f, 0.0f, 0.8f}) {
        AddNeon(neon,
                {{x - 0.2f, Height - 0.08f, -0.07f},
                 {x, Height + 0.08f, -0.07f},
                 {x + 0.2f, Height - 0.08f, -0.07f}},
                0.1f);
    }
    return {{Coat::Body, frame.Build()}, {Coat::AccentNeon, neon.Build()}};
}

Prop Arch(int) {
    constexpr float Radius = 2.3f;
    // Leaves 56 degrees open at the bottom, where both ends reach about 1.5 below the ground.
    const auto arc = [](float radius, float z) { return ArcPoints({0, 0.5f, z}, radius, 24, -62, 242); };
    return {{Coat::Natural, MeshBuilder().Paint(Color::Hex(0x9CA0D0)).Tube(arc(Radius, 0), 0.07f, 3).Build()},
            {Coat::EdgeNeon, Neon(arc(Radius - 0.1f, -0.08f), 0.1f)}};
}

}  // namespace fivelane::props
