/*
 * Builds the sheets that a sky is stacked from. The functions of `skies` shape meshes round the
 * origin from places in degrees, choose a material and hand both to Sky::Add, which draws in the
 * order of the calls, so that a later sheet lies over an earlier one. OnSky puts places on an
 * upright cylinder of radius 1, where height is the tangent of the elevation, so stretching a
 * sheet's y scales its slopes alike. Stars, clouds, mountains and buildings come from seeded
 * random numbers: the same arguments give the same shapes, as long as the draws keep their order.
 */
#include "run/scenery/SkyLayers.h"

#include "engine/Random.h"
#include "engine/render/MeshBuilder.h"

namespace fivelane::skies {
namespace {

using Fit = SkyLayer::Fit;

/// Silhouettes reach down to this elevation, where the ground hides them.
constexpr float Foot = -0.3f;

// Keep well short of 90 degrees, where the tangent runs away: 45 gives 1, but 89 already gives
// about 57.
float Slope(float degrees) { return std::tan(glm::radians(degrees)); }

/// From (azimuth, elevation).
Vec3 OnSky(Vec2 at) { return {std::sin(glm::radians(at.x)), Slope(at.y), std::cos(glm::radians(at.x))}; }

/// A band all round the sky through these elevations; its uv is (azimuth, elevation).
MeshPtr Band(const std::vector<float>& elevations) {
    // A row has 25 points. Its first and last share one spot behind the view but carry azimuths
    // -180 and 180, so the uv does not run backwards across the last sector.
    constexpr int Sectors = 24;
    std::vector<MeshVertex> points;
    for (const float elevation : elevations) {
        for (int sector = 0; sector <= Sectors; ++sector) {
            const Vec2 at(Mix(-180.0f, 180.0f, static_cast<float>(sector) / Sectors), elevation);
            points.push_back({.position = OnSky(at), .uv = at});
        }
    }
    return MeshBuilder().Grid(points, Sectors + 1).Build();
}

// The patch lies at distance 1, where a small angle in radians nearly equals the width it spans:
// 14 degrees give 0.244, against a true 0.246.
void AddPatch(MeshBuilder& mesh, Vec2 at, Vec2 size) {
    const Vec3 direction = glm::normalize(OnSky(at));
    mesh.At(direction, LookRotation(direction)).Panel(glm::radians(size));
}

/// A soft line of light between two places, fading to `endAlpha`.
void AddStroke(MeshBuilder& mesh, Vec2 from, Vec2 to, float width, float alpha, float endAlpha) {
    // `half` points across the stroke: one going straight up with a width of 0.1 gives (0.05, 0).
    // The two ends must differ, as a zero length cannot be normalized.
    const Vec2 along = glm::normalize(to - from), half = Vec2(along.y, -along.x) * width / 2.0f;
    const Color start = colors::White.WithAlpha(alpha), end = colors::White.WithAlpha(endAlpha);
    mesh.Face({{OnSky(from - half), start, {0, 0}},
               {OnSky(to - half), end, {0, 1}},
               {OnSky(to + half), end, {1, 1}},
               {OnSky(from + half), start, {1, 0}}});
}

/// A beam from the middle of the horizon that widens as it fades.
void AddBeam(MeshBuilder& mesh, Color color, float roll, float length, float width) {
    std::vector<MeshVertex> points;
    for (const float along : {0.0f, 0.08f, 0.25f, 0.55f, 1.0f}) {
        for (const float across : {-1.0f, 0.0f, 1.0f}) {
            // Only the spine is lit; the edges stay at alpha 0, which softens the beam sideways.
            // With a colour of alpha 1 the spine's five points get 0, 0.29, 0.75, 0.45 and 0.
            const float alpha = across == 0 ? color.a * (1 - along) * Clamp01(along * 4) : 0;
            points.push_back(
                {Vec3(across * Slope(width / 2), Slope(length), 0) * along, color.WithAlpha(alpha)});
        }
    }
    mesh.At(axis::Forward, Euler({0, 0, roll})).Grid(points, 3);
}

/// How much larger things are at this azimuth than in the middle, from 0 to 1. They are largest at the
/// edges of a wide view, and sink again beyond, so that a camera looking aside still sees sky.
float Rise(float azimuth) {
    const float aside = std::abs(azimuth);
    // An azimuth of 12.75 gives 0.5, 24 gives the full 1, and 45 or more gives 0.42.
    return InverseLerp(1.5f, 24, aside) * Mix(1.0f, 0.42f, InverseLerp(24, 45, aside));
}

/// The silhouettes' shaders read shade from the colour, and nearness from its alpha.
Color Shade(float shade, float haze) { return {shade, shade, shade, 1 - haze}; }

/// One mountain of a range. Its spine runs down from the peak through the knee to the foot.
struct Summit {
    std::array<Vec2, 2> saddles;  ///< shared with its left and right neighbours
    Vec2 peak, knee, foot;
};

// Walks from -180 to 180 degrees, each summit starting at the right saddle of the one before, so
// the ridge has no gaps. The last summit may reach past 180 and overlap the first.
std::vector<Summit> RangeOf(const Silhouette& shape) {
    RandomSource random(shape.seed);
    const auto phase = static_cast<float>(shape.seed);
    std::vector<Summit> range;
    const Vec2 first(-180, Mix(shape.low, shape.high, Rise(180)) * 0.4f);
    for (Vec2 left = first; left.x < 180; left = range.back().saddles[1]) {
        // Away from the sun the range is free to swell and sink, so that it never looks like a saw.
        const float freedom = InverseLerp(12, 40, std::abs(left.x));
        // The sine and the random part take away at most 0.7, so this stays at 0.3 or more; the
        // width is then positive and the walk moves on.
        const float swell = 1 + freedom * (0.5f * std::sin(left.x / 7 + phase) + random.Range(-0.2f, 0.5f));
        const float width =
            shape.width * Mix(1.0f, 3.0f, Rise(left.x)) * (1 + freedom) * swell * random.Range(0.7f, 1.3f);
        const float middle = left.x + width * random.Range(0.4f, 0.6f);
        // A peak stands at least a quarter higher than its left saddle, even after a much taller
        // neighbour.
        const float top = std::max(
            Mix(shape.low, shape.high, Rise(middle)) * swell * random.Range(0.75f, 1.1f), left.y * 1.25f);
        // The last saddle returns to the height of the first, so the range closes behind the
        // viewer.
        const float saddle = left.x + width < 180 ? top * random.Range(0.3f, 0.55f) : first.y;
        range.push_back({{left, Vec2(left.x + width, saddle)},
                         {middle, top},
                         {middle + width * random.Range(-0.12f, 0.12f), top * 0.5f},
                         {middle + width * random.Range(-0.2f, 0.2f), Foot}});
    }
    return range;
}

// Splits each side of the summit at a spur between knee and saddle: a bright face by the spine, a
// dimmer one outside it, and a skirt down to the foot. The same corner order winds the two sides
// in opposite directions, which works because Sky::Add makes materials double-sided.
void AddSlopes(MeshBuilder& rock, const Summit& summit, float haze, bool snowy) {
    const auto& [saddles, peak, knee, foot] = summit;
    for (const Vec2 saddle : saddles) {
        // The slope that faces the middle of the view catches the light.
        const float shade = (saddle.x < peak.x) == (peak.x > 0) ? 1 : 0.55f;
        const auto corner = [&, top = peak.y](Vec2 at, float light, float snow) {
            // Runs from 0 at the peak to 1 at the horizon and below. The haze thickens with its
            // square, so a range with haze 0.6 has 0.8 at its foot.
            const float depth = 1 - Clamp01(at.y / top);
            return MeshVertex{
                OnSky(at), Shade(light, Mix(haze, 1.0f, 0.5f * depth * depth)), {snowy ? snow : 0, 0}};
        };
        const Vec2 spur(Mix(knee.x, saddle.x, 0.45f), Mix(knee.y, saddle.y, 0.5f) * 0.8f);
        const float dim = shade * 0.85f;
        rock.Face({corner(peak, shade, 1), corner(knee, shade, 0.35f), corner(spur, shade, 0.45f)});
        rock.Face({corner(peak, dim, 1), corner(spur, dim, 0.45f), corner(saddle, dim, 0)});
        // The lower slopes meet their neighbours' in one even shade, so that no upright seam shows.
        constexpr float Valley = 0.6f;
        rock.Face({corner(spur, dim, 0), corner(knee, shade, 0), corner(foot, dim, 0),
                   corner({saddle.x, Foot}, Valley, 0), corner(saddle, Valley, 0)});
    }
}

}  // namespace

// Rows at or under `lowest` are left out: -1 gives rows at -1, 6, 18, 40 and 89. The uv changes
// evenly between rows while height follows the tangent, so wider gaps would make the shader's
// elevation less exact.
void Dome(Sky& sky, std::string shader, float lowest) {
    std::vector<float> elevations{lowest};
    for (const float elevation : {-50.0f, -30.0f, -14.0f, 6.0f, 18.0f, 40.0f, 89.0f}) {
        if (elevation > lowest) elevations.push_back(elevation);
    }
    sky.Add({Band(elevations), sky.Paints().Shaded(materials::Unlit(), std::move(shader)), Fit::Taller});
}

void Stars(Sky& sky, int count, float lowest) {
    constexpr int Sectors = 36;  // stars are added sector by sector, so that they are culled in groups
    constexpr float Highest = 26;
    RandomSource random(7);
    MeshBuilder mesh;
    for (int i = 0; i < count; ++i) {
        const int sector = i * Sectors / count;
        const float azimuth = (static_cast<float>(sector) + random.Value()) * 360 / Sectors;
        const float crowding = random.Value(), brightness = random.Value();
        // Squaring crowds the stars towards the horizon: from 2 up, a draw of 0.5 lands at 8
        // instead of 14. When the sky goes on below, they are spread evenly.
        const float elevation =
            lowest < 0 ? Mix(lowest, Highest, crowding) : Mix(lowest, Highest, crowding * crowding);
        mesh.Paint(
            Mix(colors::White, Color::Hex(0xB8C8FF), random.Value()).WithAlpha(Mix(0.45f, 1.0f, brightness)));
        AddPatch(mesh, {azimuth, elevation}, Vec2(Mix(0.13f, 0.26f, brightness * brightness)));
    }
    sky.Add({mesh.Build(), materials::Additive(colors::White, Material::Shape::SoftDot)});
}

// The rays stand 20 degrees apart, so at 14 degrees a second the wheel looks the same again every
// 1.4 seconds. The returned pointer shares the layer's material, so changes to it show in the sky.
MaterialPtr FeverRays(Sky& sky) {
    constexpr int Rays = 18;
    MeshBuilder mesh;
    for (int ray = 0; ray < Rays; ++ray)
        AddBeam(mesh, Color::Hex(0xFFC060), 360.0f * static_cast<float>(ray) / Rays, 13, 4.2f);
    MaterialPtr material = materials::Additive();
    sky.Add({.mesh = mesh.Build(), .material = material, .fit = Fit::Larger, .spin = 14, .feverOnly = true});
    return material;
}

void Aurora(Sky& sky) {
    sky.Add({Band({0.5f, 10}), sky.Paints().Shaded(materials::Additive(), "aurora"), Fit::Taller});
}

// The square's side is 4 tangents of the radius, twice the disc's diameter. It is flat, at z = 1,
// so the center must be near the middle of the view. Fit::Larger stretches both directions alike
// and keeps the disc round.
void Orb(Sky& sky, std::string shader, Vec2 center, float radius) {
    const MeshPtr square =
        MeshBuilder().At({Slope(center.x), Slope(center.y), 1}).Panel(Vec2(4 * Slope(radius))).Build();
    sky.Add({square, sky.Paints().Shaded(materials::Translucent(), std::move(shader)), Fit::Larger});
}

// The beam is built upright at azimuth 0, and the layer's pivot carries it to its place. The pivot
// also shifts the phase of the sway, so lights at different azimuths swing out of step.
void Searchlight(Sky& sky, float azimuth) {
    MeshBuilder mesh;
    AddBeam(mesh, colors::White, 0, 11, 2.8f);
    const MaterialPtr light =
        sky.Paints().Tinted(materials::Additive(colors::White.WithAlpha(0.5f)), &Palette::edge);
    sky.Add({.mesh = mesh.Build(), .material = light, .fit = Fit::Larger, .pivot = azimuth, .sway = 28});
}

void Cirrus(Sky& sky) {
    RandomSource random(3);
    MeshBuilder mesh;
    for (float azimuth = -180; azimuth < 180; azimuth += random.Range(1.0f, 3.0f)) {
        const float elevation = random.Range(0.6f, 5.5f);
        mesh.Paint(colors::White.WithAlpha(random.Range(0.2f, 0.55f)));
        // Lower clouds are flatter, as if further off: 0.26 degrees high at elevation 0.6, and
        // 0.75 at 5.5.
        AddPatch(mesh, {azimuth, elevation}, Vec2(random.Range(6.0f, 14.0f), 0.2f + 0.1f * elevation));
    }
    const MaterialPtr cloud = materials::Translucent(colors::White, Material::Shape::SoftDot);
    sky.Add({mesh.Build(), sky.Paints().Tinted(cloud, &Palette::accent), Fit::Taller});
}

void CloudBank(Sky& sky, float height, float width) {
    const MaterialPtr cloud = sky.Paints().Shaded(materials::Translucent(), "cloud_bank");
    // Band's uv is in degrees; this scale makes one billow, `width` by `height`, a unit of uv.
    cloud->uvScale = 1.0f / Vec2(width, height);
    sky.Add({Band({Foot, height}), cloud, Fit::Taller});
}

void Mountains(Sky& sky, const Silhouette& shape, Peaks peaks) {
    MeshBuilder rock, outline;
    for (const Summit& summit : RangeOf(shape)) {
        AddSlopes(rock, summit, shape.haze, peaks == Peaks::Snowy);
        const float width = 0.1f * Mix(1.0f, 1.7f, Rise(summit.peak.x));
        for (const Vec2 saddle : summit.saddles) AddStroke(outline, saddle, summit.peak, width, 1, 1);
        AddStroke(outline, summit.peak, summit.knee, 0.09f, 0.7f, 0.4f);
        AddStroke(outline, summit.knee, summit.foot, 0.09f, 0.4f, 0);
    }
    sky.Add({rock.Build(), sky.Paints().Shaded(materials::Unlit(), "mountains")});
    // Only outlined peaks use the strokes. Their layer comes after the rock, or the rock would
    // cover them.
    if (peaks != Peaks::Outlined) return;
    const MaterialPtr neon = materials::Additive(colors::White, Material::Shape::SoftLine);
    sky.Add({outline.Build(), sky.Paints().Tinted(neon, &Palette::accent)});
}

void Skyline(Sky& sky, const Silhouette& shape, float fill) {
    RandomSource random(shape.seed);
    MeshBuilder mesh;
    for (float left = -180; left < 180;) {
        const float growth = Mix(1.0f, 2.6f, Rise(left));
        const float width = shape.width * growth * random.Range(0.6f, 1.3f);
        const float top = Mix(shape.low, shape.high, Rise(left)) * random.Range(0.4f, 1.15f);
        // Windows grow with their building, so its size does not change how many fit: a width of
        // 0.8 at growth 1 holds about six. The random start gives buildings different stretches of
        // the pattern.
        const Vec2 window = Vec2(0.13f, 0.17f) * growth, firstWindow(random.Range(0, 200), 0);
        const float shade = random.Range(0.5f, 0.9f);
        const auto block = [&](float inset, float height) {
            const auto corner = [&](float x, float y) {
                const float haze = Mix(shape.haze, 1.0f, 0.55f * Clamp01(1 - y / top));
                return MeshVertex{OnSky({left + x, y}), Shade(shade, haze),
                                  firstWindow + Vec2(x, y) / window};
            };
            const float x0 = width * inset, x1 = width - x0;
            mesh.Face({corner(x0, Foot), corner(x0, height), corner(x1, height), corner(x1, Foot)});
        };
        // A gap skips the two draws for mast and upper block, so another `fill` changes the rest
        // of the skyline even with the same seed.
        if (random.Value() < fill) {
            if (random.Value() < 0.3f) block(0.46f, top * 1.35f);
            if (random.Value() < 0.5f) block(0.22f, top * 1.12f);
            block(0, top);
        }
        // Neighbours overlap by 6 percent of the width, which leaves no slits between them.
        left += width * 0.94f;
    }
    sky.Add({mesh.Build(), sky.Paints().Shaded(materials::Unlit(), "windows")});
}

}  // namespace fivelane::skies
