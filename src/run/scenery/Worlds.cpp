/*
 * Describes each landscape as plain data and turns such a description into a sky. DesignOf picks
 * the design, and RaiseSky adds a Sky to an object and fills it from the back to the front: dome,
 * stars, fever rays, then the world's own sheets through `furnishSky`, and last the ground if
 * there is one. Inside `furnishSky` the order of the calls is the depth: a sun or moon comes
 * before the silhouettes that should stand in front of it, and a hazy far range before the clear
 * near one. RaiseSky calls `furnishSky` without a check, so a design must set it.
 */
#include "run/scenery/Worlds.h"

#include "run/scenery/SkyLayers.h"

namespace fivelane {
namespace {

using enum PropRow::Footing;
using skies::Peaks;

// Palettes are: zenith, sky, horizon, haze, ground, body, edge, accent, sun, road.

WorldDesign SunsetMountains() {
    return {
        .palettes = {Palette::Of({0x0B0626, 0x3A1078, 0xD0348C, 0x4A1278, 0x140832, 0x2A1458, 0x00EDFA,
                                  0xB04CFF, 0xFFD44D, 0x1C1250}),
                     Palette::Of({0x16042A, 0x661262, 0xF0603C, 0x66165A, 0x1C0626, 0x3C1044, 0xFF9A3C,
                                  0xFF3CA8, 0xFFEA80, 0x260E40}),
                     Palette::Of({0x04082C, 0x142C88, 0x8C5CE0, 0x22288A, 0x080C36, 0x161C60, 0xFF5CD0,
                                  0x3C9CFF, 0xFFC8E6, 0x121650})},
        .furnishSky =
            [](Sky& sky) {
                // The disc reaches from -0.9 to 3.8 degrees, so it is partly sunk below the
                // horizon. Silhouettes are lowest at azimuth 0, about half a degree here, which
                // leaves the rest of it in view.
                skies::Orb(sky, "sun", {0, 1.45f}, 2.35f);
                skies::Mountains(sky, {.seed = 12, .low = 0.5f, .high = 9, .width = 2.6f, .haze = 0.6f},
                                 Peaks::Bare);
                skies::Mountains(sky, {.seed = 6, .low = 0.65f, .high = 7, .width = 1.7f}, Peaks::Outlined);
            },
        .groundShader = "ground_grid",
        .roadside = {{props::Palm, Ground, 17, {2.7f, 3.8f}, {0.85f, 1.05f}, 4},
                     {props::Hill, Ground, 19, {9, 26}, {0.7f, 1.9f}, 5},
                     {props::Bollard, Edge, 5, Vec2(1.06f)}},
        .weather = {.rate = 14, .speed = 0.2f, .size = {0.03f, 0.06f}, .startColor = Color::Hex(0xFF9AD8)},
    };
}

// A world without a floor. It names no ground shader, so RaiseSky carries the dome down to -89
// degrees and starts the stars at -24. They cover 50 degrees of elevation instead of 24, and 3600
// of them come to 72 a degree, close to the 62 of a grounded world with the default 1500.
WorldDesign RingTunnel() {
    return {
        .palettes = {Palette::Of({0x03031A, 0x141A66, 0x7A24A8, 0x120E42, 0x05041C, 0x4A4490, 0x00EDFA,
                                  0xFF2E97, 0xFFB07A, 0x120F42}),
                     Palette::Of({0x020C18, 0x06405A, 0x1E6AB4, 0x06223E, 0x020C18, 0x2C5C80, 0x49FFA8,
                                  0x3C8CFF, 0xA0F0FF, 0x081C3A}),
                     Palette::Of({0x0E0218, 0x44105E, 0xB03458, 0x260A3A, 0x0C0218, 0x6A3C7C, 0xC070FF,
                                  0xFF8A3C, 0xFFD8A0, 0x1E0C3E})},
        .sight = 130,
        .skyShader = "space",
        .stars = 3600,
        .furnishSky =
            [](Sky& sky) {
                // Left of the middle, and clear of the horizon: it spans elevations 0.35 to 3.85.
                skies::Orb(sky, "planet", {-3.9f, 2.1f}, 1.75f);
            },
        .groundHeight = 0,
        .roadside = {{props::Hoop, Over, 7, {}, Vec2(1), 8},
                     {props::Asteroid, Ground, 9, {4.5f, 20}, {0.5f, 1.5f}, 8}},
        .weather = {.rate = 30, .speed = 0.1f, .size = {0.025f, 0.05f}, .startColor = Color::Hex(0xA8D8FF)},
    };
}

WorldDesign IcePeaks() {
    return {
        .palettes = {Palette::Of({0x020818, 0x06204A, 0x12628C, 0x1A4C80, 0x0A2250, 0x1E4078, 0x7CF4FF,
                                  0x3CFFB0, 0xE0F4FF, 0x0A1A42}),
                     Palette::Of({0x08061E, 0x1E1658, 0x6444A8, 0x3A3A8C, 0x16184E, 0x34347E, 0xB4C4FF,
                                  0xFF6CE0, 0xFFE8FF, 0x141444}),
                     Palette::Of({0x010C16, 0x04303E, 0x148A84, 0x145A70, 0x062A40, 0x16506A, 0x8CFFD8,
                                  0x4CA8FF, 0xE0FFF4, 0x06203A})},
        .furnishSky =
            [](Sky& sky) {
                // First, because its light is additive: added after the moon and the mountains it
                // would shine over them.
                skies::Aurora(sky);
                // The lower edge is at 2.08 degrees. The far range's peaks reach about 2.09 at
                // most in the middle (1.9 times 1.1), so at a sky zoom of 1 the moon rests just
                // above them. Raising `low` would bury it.
                skies::Orb(sky, "moon", {0.6f, 2.7f}, 0.62f);
                skies::Mountains(sky, {.seed = 21, .low = 1.9f, .high = 8, .width = 3.0f, .haze = 0.4f},
                                 Peaks::Snowy);
                skies::Mountains(sky, {.seed = 8, .low = 1.0f, .high = 6.5f, .width = 2.0f}, Peaks::Snowy);
            },
        .groundShader = "ground_ice",
        .groundHeight = -0.7f,
        .roadside = {{props::Crystals, Ground, 11, {1.9f, 3.4f}, {0.5f, 1.0f}, 5},
                     {props::Pine, Ground, 6, {3.6f, 11}, {0.8f, 1.4f}, 3},
                     {props::IcePeak, Ground, 24, {11, 27}, {0.7f, 1.5f}, 5}},
        .weather = {.rate = 90, .speed = {0.4f, 0.9f}, .size = {0.03f, 0.06f}},
    };
}

WorldDesign NightCity() {
    return {
        .palettes = {Palette::Of({0x06041C, 0x1E1256, 0x8C2A8C, 0x3C1866, 0x0C0824, 0x1C1648, 0xFF4CC4,
                                  0x00EDFA, 0xFFE2A8, 0x141036}),
                     Palette::Of({0x02061C, 0x0C225C, 0x2078B0, 0x14346E, 0x040A24, 0x101E4C, 0x3CC8FF,
                                  0xFFB43C, 0xD0F0FF, 0x0A1436}),
                     Palette::Of({0x0C0318, 0x380E48, 0xB84A48, 0x521A4E, 0x12061E, 0x2A1240, 0xFFA03C,
                                  0xB85CFF, 0xFFD0A0, 0x1C0E32})},
        .sight = 140,
        .stars = 700,
        .furnishSky =
            [](Sky& sky) {
                skies::Orb(sky, "moon", {0, 2.3f}, 1.55f);
                // The beams start at the horizon, so they go before the skylines, which then hide
                // their feet. Each is a layer of its own, because a layer has only one pivot to
                // sway about.
                for (const float azimuth : {-12.0f, -3.6f, 4.4f, 13.0f}) skies::Searchlight(sky, azimuth);
                // The far city must come before the near one. Its haze of 0.62 sets it back, while
                // the near one has 0.15.
                skies::Skyline(sky, {.seed = 4, .low = 1.9f, .high = 10, .width = 0.8f, .haze = 0.62f});
                skies::Skyline(sky, {.seed = 9, .low = 1.0f, .high = 7, .width = 1.0f, .haze = 0.15f});
            },
        .groundShader = "ground_streets",
        .groundHeight = -4.5f,
        .roadside = {{props::Building, Ground, 9, {4.4f, 6.5f}, {0.75f, 1.0f}, 12},
                     {props::Building, Ground, 10, {9, 24}, {1.0f, 1.7f}, 12},
                     {props::StreetLamp, Edge, 11, Vec2(1.14f)},
                     {props::Gantry, Over, 132}},
        .weather = {.rate = 10, .speed = 0.3f, .size = {0.03f, 0.05f}, .startColor = Color::Hex(0xFFD9A0)},
    };
}

WorldDesign Skyway() {
    return {
        .palettes = {Palette::Of({0x101858, 0x4050B0, 0xF09A8C, 0x7458A4, 0x1C1E66, 0x343A88, 0x5CF0FF,
                                  0xFFA8C0, 0xFFF0C0, 0x161A54}),
                     Palette::Of({0x22104E, 0x7C3C9C, 0xF0A060, 0x8C4886, 0x2E145A, 0x4C2C7C, 0xFFC860,
                                  0xFF8CB4, 0xFFF4B0, 0x241450}),
                     Palette::Of({0x061C48, 0x1868A0, 0x8CD8C8, 0x387AA4, 0x0A2A60, 0x1C467E, 0xB0FFE0,
                                  0xC4D8FF, 0xFFFFE0, 0x0A204C})},
        .sight = 160,
        .stars = 250,
        .furnishSky =
            [](Sky& sky) {
                skies::Orb(sky, "daystar", {0, 1.2f}, 1.4f);
                skies::Cirrus(sky);
                // With a `fill` of 0.2 about one plot in five is built on, so narrow towers stand
                // apart with open sky between them.
                skies::Skyline(sky, {.seed = 2, .low = 2.2f, .high = 9, .width = 0.42f, .haze = 0.72f}, 0.2f);
                // Last, so that the clouds cover the towers' feet up to 0.75 degrees.
                skies::CloudBank(sky, 0.75f, 2.4f);
            },
        .groundShader = "ground_clouds",
        .groundHeight = -5,
        .roadside = {{props::Tower, Ground, 28, {4.6f, 9}, {0.7f, 1.0f}, 6},
                     {props::Tower, Ground, 25, {11, 30}, {0.9f, 1.6f}, 6},
                     {props::Cloud, Ground, 12, {2, 22}, {0.9f, 1.9f}, 8},
                     {props::Bollard, Edge, 7, Vec2(1.06f)},
                     {props::Arch, Over, 56}},
        .weather = {.rate = 12, .speed = 0.2f, .size = {0.03f, 0.05f}, .startColor = Color::Hex(0xFFE8D0)},
    };
}

// Unlike the other worlds this one has a single palette, so only index 0 is valid in its
// `palettes`.
WorldDesign GoldRush() {
    return {
        .palettes = {Palette::Of({0x140620, 0x54184A, 0xE07828, 0x6A2A3C, 0x1A0820, 0x40183A, 0xFFD44D,
                                  0xFF9A2E, 0xFFF4B0, 0x220E38})},
        .furnishSky =
            [](Sky& sky) {
                // The disc reaches from -0.6 to 3.2 degrees, and the outlined range added next
                // covers its lowest part.
                skies::Orb(sky, "daystar", {0, 1.3f}, 1.9f);
                skies::Mountains(sky, {.seed = 14, .low = 0.5f, .high = 5, .width = 3}, Peaks::Outlined);
            },
        .groundShader = "ground_grid",
        .roadside = {{props::Coin, Edge, 7, {2.2f, 3.8f}, {0.7f, 1.2f}, 7},
                     {props::Pyramid, Ground, 22, {8, 24}, {0.7f, 1.8f}},
                     {props::Hoop, Over, 21, {}, Vec2(1), 2}},
        .weather = {.rate = 70,
                    .speed = {0.4f, 0.9f},
                    .size = {0.03f, 0.07f},
                    .startColor = Color::Hex(0xFFD44D)},
    };
}

}  // namespace

// Builds a new design at each call, so a caller may alter its copy. There is no `default`, which
// lets a compiler warn about a landscape that has no case; a value that matches none still gets
// the sunset.
WorldDesign DesignOf(Landscape landscape) {
    switch (landscape) {
        case Landscape::RingTunnel: return RingTunnel();
        case Landscape::IcePeaks: return IcePeaks();
        case Landscape::NightCity: return NightCity();
        case Landscape::Skyway: return Skyway();
        case Landscape::GoldRush: return GoldRush();
        case Landscape::SunsetMountains: break;
    }
    return SunsetMountains();
}

// Meant for an object that has no Sky yet, since each call adds another. The returned Sky belongs
// to the object and the reference lasts no longer than it does, while the material is shared with
// the layer of the rays.
std::pair<Sky&, MaterialPtr> RaiseSky(Object& object, const WorldDesign& design) {
    // The empty shader name decides three things: how far down the dome goes, where the stars
    // begin, and whether a ground is set. With a ground, the dome ends 1 degree under the horizon
    // and no star is placed below 2 degrees.
    const bool grounded = !design.groundShader.empty();
    Sky& sky = object.Add<Sky>();
    // Sky::Add numbers layers by position, so the dome gets order 0 and the stars get 1, which is
    // Sky::StarOrder. A layer slipped in before the stars would break that match.
    skies::Dome(sky, design.skyShader, grounded ? -1 : -89);
    skies::Stars(sky, design.stars, grounded ? 2 : -24);
    // Before `furnishSky`, so that the sun and the silhouettes are drawn over the rays.
    MaterialPtr rays = skies::FeverRays(sky);
    design.furnishSky(sky);
    if (grounded) sky.SetGround(design.groundHeight, design.groundShader);
    return {sky, rays};
}

}  // namespace fivelane
