/*
 * Builds the meshes of natural props from a seed, each paired with the coat that chooses its
 * material. The rocky ones share Crag, which roughens a profile into rings of points that are then
 * lofted into a surface. The others are put together from quads, lathed cones or a flat sheet.
 */
#include "engine/Random.h"
#include "run/scenery/Neon.h"
#include "run/scenery/Props.h"

namespace fivelane::props {
namespace {

constexpr Color Snow = Color::Hex(0xA0D0FF);

/// Uneven rings of `sides` points through a profile of (radius, y).
std::vector<LoftSection> Crag(RandomSource& random, const std::vector<Vec2>& profile, int sides) {
    std::vector<LoftSection> rings;
    for (const Vec2 level : profile) {
        LoftSection& ring = rings.emplace_back();
        for (int i = 0; i < sides; ++i) {
            // A point strays by at most a quarter of a step, so neighbours never swap places. With
            // 6 sides the step is 60 degrees and the gap stays at least 30.
            const float angle =
                2 * Pi * (static_cast<float>(i) + random.Range(-0.25f, 0.25f)) / static_cast<float>(sides);
            const float radius = level.x * random.Range(0.78f, 1.15f);
            // The ring at height 0 stays flat on the ground. A ring of radius 0 gets no lift and
            // no radius, so its points fall together into a tip that needs no cap.
            const float lift = level.y == 0 ? 0 : level.x * random.Range(-0.25f, 0.25f);
            ring.emplace_back(radius * std::cos(angle), level.y + lift, radius * std::sin(angle));
        }
    }
    return rings;
}

}  // namespace

Prop Palm(int seed) {
    constexpr int Fronds = 9;
    RandomSource random(seed);
    const Vec3 crown(random.Range(-0.1f, 0.45f), random.Range(3.0f, 3.6f), 0);
    MeshBuilder mesh;
    mesh.Paint(colors::White.Shaded(0.6f));
    const auto trunkAt = [&](float t, float side) {
        // The trunk bends as the square of its height, so it leaves the ground upright, and it
        // thins to half its width at the crown.
        return Vec3(crown.x * t * t + side * Mix(0.07f, 0.035f, t), crown.y * t, 0);
    };
    // The palm is flat, so each quad is added again in reverse order to be seen from behind.
    const auto bothSides = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) { mesh.Quad(a, b, c, d).Quad(d, c, b, a); };
    for (const float t : {0.0f, 1 / 3.0f, 2 / 3.0f}) {
        bothSides(trunkAt(t, -1), trunkAt(t + 1 / 3.0f, -1), trunkAt(t + 1 / 3.0f, 1), trunkAt(t, 1));
    }
    for (int frond = 0; frond < Fronds; ++frond) {
        // Each frond has its own slot of about 25.6 degrees and keeps to the middle 60% of it, so
        // two never coincide.
        const float angle = glm::radians(
            Mix(-25.0f, 205.0f, (static_cast<float>(frond) + random.Range(0.2f, 0.8f)) / Fronds));
        const Vec3 reach = Vec3(std::cos(angle), std::sin(angle), 0) * random.Range(0.7f, 0.9f);
        // The droop grows with the sideways reach: a level frond hangs furthest, and an upright
        // one hardly at all.
        const Vec3 bend = crown + reach * 0.58f, tip = crown + reach - axis::Up * (0.42f * std::abs(reach.x));
        // The sign flips with the side, so that the blade widens downwards on both.
        const Vec3 blade = Vec3(-reach.y, reach.x, 0) * (reach.x > 0 ? -0.17f : 0.17f);
        bothSides(bend + blade, crown, bend, tip);
    }
    return {{Coat::Body, mesh.Build()}};
}

Prop Hill(int seed) {
    RandomSource random(seed);
    const auto rings = Crag(random, {{3.4f, 0}, {1.6f, 1.7f}, {0, random.Range(2.8f, 3.8f)}}, 6);
    MeshBuilder rock, lines;
    rock.Paint(Color::Hex(0x782050)).Loft(rings, {.capped = false});
    for (std::size_t i = 0; i < rings[0].size(); ++i) {
        constexpr float Proud = 1.02f;
        // Point i has the same place in every ring, so this follows one ridge from foot to tip.
        // Scaling by 1.02 holds the line just off the rock.
        AddNeon(lines, {rings[0][i] * Proud, rings[1][i] * Proud, rings[2][i] * Proud}, 0.12f,
                colors::White.WithAlpha(0.8f));
    }
    return {{Coat::Rock, rock.Build()}, {Coat::AccentNeon, lines.Build()}};
}

Prop Pine(int seed) {
    RandomSource random(seed);
    MeshBuilder mesh;
    // Five sides repeat after 72 degrees, so a wider range of turns would add no new looks.
    mesh.At({}, Euler({0, random.Range(0.0f, 72.0f), 0}), {1, random.Range(0.9f, 1.2f), 1});
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        // The snow's share rises from 0 through 0.2 to 0.8, so it lies mostly on the top tier.
        mesh.Paint(Mix(Color::Hex(0x0E5070), Snow, tier * tier / 5), 0.3f);
        mesh.Lathe({{0.6f - 0.15f * tier, 0.55f * tier}, {0, 1.1f + 0.45f * tier}}, 5);
    }
    return {{Coat::Natural, mesh.Build()}};
}

Prop Crystals(int seed) {
    RandomSource random(seed);
    MeshBuilder shards;
    for (const float size : {1.0f, 0.65f, 0.45f}) {
        // The tallest shard stands nearly upright, while the two smaller ones lean out to opposite
        // sides.
        const float lean = size == 1 ? random.Range(-14.0f, 4.0f)
                                     : random.Range(22.0f, 38.0f) * (size > 0.5f ? -1.0f : 1.0f);
        shards.Paint(Color::Hex(0xA8C0FF), 0.25f)
            .At({}, Euler({0, 0, lean}) * Euler({0, random.Range(0.0f, 90.0f), 0}), Vec3(size));
        shards.Lathe({{0.12f, 0}, {0.27f, 0.55f}, {0, 1.6f}}, 4);
    }
    const MeshPtr pool = MeshBuilder().Paint(colors::White.WithAlpha(0.45f)).Floor({2.6f, 5}).Build();
    return {{Coat::Crystal, shards.Build()}, {Coat::AccentGlow, pool}};
}

Prop IcePeak(int seed) {
    RandomSource random(seed);
    const auto rings =
        Crag(random, {{3.6f, 0}, {2.2f, 1.8f}, {1.1f, 3.3f}, {0, random.Range(4.8f, 6.0f)}}, 6);
    const auto snowline = [](int ring, int point) {
        // The lowest band is all dark and the highest all snow. In between, only odd points are
        // snow, which makes the snowline jagged.
        return ring + point % 2 >= 2 ? Snow : Color::Hex(0x2A5288);
    };
    return {{Coat::Natural,
             MeshBuilder().Paint(Snow, 0.2f).Loft(rings, {.capped = false, .faceColor = snowline}).Build()}};
}

Prop Cloud(int seed) {
    constexpr float BillowWidth = 2.6f, Height = 1.7f;
    std::vector<MeshVertex> sheet;
    for (const float v : {0.0f, 1.0f}) {
        for (const float x : {-4.5f, -2.0f, 2.0f, 4.5f}) {
            // Colour carries the cloud's density here, so it thins out to nothing at both ends.
            const Color fullness = std::abs(x) > 4 ? colors::Black : colors::White;
            sheet.push_back(
                {{x, v * Height, 0}, fullness, {static_cast<float>(seed) * 7.3f + x / BillowWidth, v}});
        }
    }
    return {{Coat::Cloud, MeshBuilder().Grid(sheet, 4).Build()}};
}

Prop Asteroid(int seed) {
    RandomSource random(seed);
    MeshBuilder mesh;
    mesh.At({0, random.Range(-6.0f, 0.5f), 0},
            Euler({random.Range(0.0f, 180.0f), 0, random.Range(0.0f, 180.0f)}));
    // Both ends of the profile have radius 0, so the rock is closed without caps.
    mesh.Loft(Crag(random, {{0, -0.75f}, {0.65f, -0.35f}, {0.7f, 0.3f}, {0, 0.7f}}, 6), {.capped = false});
    return {{Coat::Body, mesh.Build()}};
}

}  // namespace fivelane::props
