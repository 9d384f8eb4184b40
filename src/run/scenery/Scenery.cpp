/*
 * Dresses a level in two stages. `BuildLandscape` runs once and puts the `Paintbox`, the sky and
 * the player's particles in place; `DressStretch` and `BuildStartPiece` then add paving, guide
 * lines and roadside props to each piece of road. The later calls take their materials from the
 * `Paintbox` on the level's root, so the landscape must be built first and their objects must hang
 * below that root. Both share `AddRoadway`, which lays everything but the paving and gives back
 * the object for it.
 */
#include "run/scenery/Scenery.h"

#include "core/util/ItemConstData.h"
#include "engine/render/ShaderWarmUp.h"
#include "run/scenery/ColorChangers.h"
#include "run/scenery/MountainQulity.h"
#include "run/scenery/Neon.h"
#include "run/scenery/RoadSurface.h"
#include "run/scenery/Showroom.h"
#include "run/scenery/Worlds.h"

namespace fivelane {
namespace {

using Source = ParticleStyle::Source;

/// Nothing spans the road this near a start, a jump or the finish, where the camera leaves its place.
constexpr float Clearance = 8;
constexpr float RoadBehindStart = 160;
/// Lengths of the road's mesh segments.
constexpr float ShortestStep = 2, LongestStep = 4, RampStep = 1;

// White throughout, so that it changes only the alpha: up over the first fifth of a life and down
// over the last. For weather that lives 1.8 that is 0.36 at each end.
Curve<Color> FadeInAndOut() {
    const Color clear = colors::White.WithAlpha(0);
    return {{0, clear}, {0.2f, colors::White}, {0.8f, colors::White}, {1, clear}};
}

/// Hangs still in the world, given off well ahead, so that the car drives through it.
void AddWeather(Object& parent, ParticleStyle style) {
    // `style` is a copy of the world's own. The fields set here override what the world chose; the
    // others, such as its material, pass through.
    style.playOnEnable = style.looping = style.worldSpace = true;
    style.source = Source::Box;
    style.extent = {3.2f, 1.6f, 14};
    style.direction = -axis::Up;
    style.spread = 35;
    style.lifetime = 1.8f;
    style.colorOverLife = FadeInAndOut();
    AddParticles(parent, "Weather", std::move(style), {0, 1.6f, 13});
}

/// Fountains of sparks from both kerbs.
ParticleSystem& AddRoadEffect(Object& parent, Paintbox& paints) {
    ParticleSystem& effect = AddParticles(parent, "RoadEffect", {.duration = 0});
    // Tinted rather than coloured once, so that the sparks follow `edge` while the palette fades
    // or fever sets in. Both fountains share this material.
    const MaterialPtr spark =
        paints.Tinted(materials::Additive(colors::White, Material::Shape::SoftDot), &Palette::edge);
    // `side` mirrors the place and the sideways lean, so that each fountain sprays away from the
    // road.
    for (const float side : {-1.0f, 1.0f}) {
        AddParticles(effect.GetObject(), "Fountain",
                     {.duration = 0,
                      .burst = 36,
                      .source = Source::Box,
                      .extent = {0, 0, 9},
                      .direction = {side * 0.3f, 1, -0.6f},
                      .spread = 10,
                      .lifetime = {0.35f, 0.65f},
                      .speed = {2, 4.5f},
                      .size = {0.04f, 0.07f},
                      .gravity = {0, -4, 0},
                      .facing = ParticleStyle::Facing::Velocity,
                      .stretch = 0.09f,
                      .material = spark},
                     {side * (RoadHalfWidth + 0.1f), 0, 12});
    }
    return effect;
}

/// Where `GameBg` stands, and its scale, in the usual view.
std::pair<Vec3, float> BackgroundPlace(Landscape landscape) {
    using namespace ItemConstData;
    // Entry 0 of each list is the usual view. The ring tunnel and the gold rush share a place, and
    // worlds without a case of their own take the general one.
    switch (landscape) {
        case Landscape::RingTunnel:
        case Landscape::GoldRush: return {Scene1BgPosition[0], Scene1BgScale[0].x};
        case Landscape::NightCity: return {Scene05BgPosition[0], Scene5BgScale[0]};
        case Landscape::Skyway: return {Scene06BgPosition[0], Scene6BgScale[0]};
        default: return {SceneBgPosition[0], SceneBgScale[0]};
    }
}

void AddShootingStars(Object& GameBg, Landscape landscape) {
    const MaterialPtr streak = materials::Additive(colors::White, Material::Shape::SoftDot);
    streak->backdrop = true;
    streak->order = Sky::StarOrder;
    ParticleSystem& stars = AddParticles(GameBg, "ShootingStars",
                                         {.playOnEnable = true,
                                          .looping = true,
                                          .rate = 0.6f,
                                          .source = Source::Box,
                                          .extent = {0.14f, 0.012f, 0},
                                          .direction = {-1, -0.4f, 0},
                                          .spread = 8,
                                          .lifetime = 0.55f,
                                          .speed = 0.14f,
                                          .size = 0.0022f,
                                          .colorOverLife = FadeInAndOut(),
                                          .facing = ParticleStyle::Facing::Velocity,
                                          .stretch = 0.3f,
                                          .material = streak});
    // Scaled so that its lengths are angles, in radians, and lowered to the top of the view.
    constexpr float Elevation = 0.1f;
    // The parent's place and scale are divided out. With place.z = 200, place.y = 10 and scale =
    // 4, the local height is (20 - 10) / 4 = 2.5, which the parent turns into 2.5 * 4 + 10 = 20,
    // or 0.1 of the distance. The local scale of 50 becomes 200, so a length of 0.14 covers 0.14
    // radians.
    const auto [place, scale] = BackgroundPlace(landscape);
    stars.GetTransform()
        .SetLocalPosition({0, (Elevation * place.z - place.y) / scale, 0})
        .SetLocalScale(place.z / scale);
}

/// A thread of light beyond each kerb, in the accent of the road's colour number.
void AddGuideLines(Object& parent, const Spline& course, SplineSpan span, const WorldDesign& design) {
    // Both threads go into one mesh, so that a single material change recolours the pair. Each is
    // 0.07 wide and lies 0.12 below the road's surface.
    MeshBuilder mesh;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (RoadHalfWidth + 0.42f);
        const std::array<MeshVertex, 2> thread{
            {{.position = {x - 0.035f, -0.12f, 0}}, {.position = {x + 0.035f, -0.12f, 0}, .uv = {1, 0}}}};
        ExtrudeAlong(mesh, course, thread, span);
    }
    std::vector<MaterialPtr> mats;
    // One material for each colour number, even where the world has fewer palettes: with three,
    // number 4 takes palette 1. Each is a copy, since setting the colour on the shared
    // `AccentNeon` would change everything else that wears it.
    for (std::size_t i = 0; i < ItemConstData::mountainColor.size(); ++i) {
        mats.push_back(std::make_shared<Material>(*Paintbox::Of(parent).Get(Coat::AccentNeon)));
        mats.back()->color = design.palettes[i % design.palettes.size()].accent.WithAlpha(0.75f);
    }
    AddMesh(parent, "Lines", mesh.Build(), mats.front()).GetObject().Add<line>(mats);
}

/// Adds a length of road with its roadside, and gives the object that its paving goes under.
Object& AddRoadway(Object& parent, Landscape landscape, const Spline& course, const RoadsideSpan& span) {
    const WorldDesign design = DesignOf(landscape);
    Object& road = parent.AddChild("Road");
    // The spline is in world space and `AddRoad` wants a parent at the origin, so this undoes the
    // parent's own pose. It matters for the start piece, which stands turned at the road's start.
    road.transform.SetPosition({}).SetRotation(NoRotation);
    Object& surface = road.AddChild("Surface");  // first, so that the green background leaves it showing
    AddGuideLines(road, course, {span.from, span.to, LongestStep}, design);
    road.AddChild("Roadside").Add<Roadside>().Plant(design.roadside, course, span, design.groundHeight);
    road.Add<MountainQulity>().RoadGreanBG();
    return surface;
}

}  // namespace

void BuildLandscape(Landscape landscape, const Stage& stage) {
    const WorldDesign design = DesignOf(landscape);
    Camera& camera = stage.camera.Require<Camera>();
    // Leaves the showrooms, which have cameras of their own, out of the game's picture.
    camera.cullingMask &= ~ShowroomLayers;
    // Has to come before whatever asks for a coat, such as the `Mountain` below.
    Paintbox& paints = stage.level.Add<Paintbox>(camera, design.palettes.front(), design.sight);
    stage.level.Add<ChangeSceneColor>(design.palettes);
    stage.level.Add<Mountain>(paints.Get(Coat::Rock));

    Object& backdrop = stage.level.AddChild("Sky");
    backdrop.transform.SetAngles({0, RoadYaw, 0});
    const auto [sky, feverRays] = RaiseSky(backdrop, design);
    sky.Follow(stage.player);
    backdrop.Add<FerverBgChange>(feverRays);
    backdrop.Add<MountainQulity>();
    AddShootingStars(stage.GameBg, landscape);

    // The fever rays belong to the sky and are not among the coats, so they are added by hand.
    std::vector<MaterialPtr> seenLater = paints.Coats();
    seenLater.push_back(feverRays);
    stage.level.Add<ShaderWarmUp>(std::move(seenLater));

    // Rides on the player, so that weather and sparks are given off around the car wherever it is.
    Object& air = stage.player.AddChild("Air");
    AddWeather(air, design.weather);
    air.Add<MountainQulity>().roadEffects = {AddRoadEffect(air, paints)};
}

void DressStretch(Landscape landscape, Object& holder, const Stretch& stretch, int repetitions) {
    const Spline& course = *stretch.line;
    // A ramp that would begin beyond the finish is cut to nothing there, and the stretch then gets
    // no bar of light at its end.
    const float rampFrom = std::min(stretch.rampFrom, stretch.finish);
    // With the ramp from 280 to a finish at 300, hoops and arches may stand from 8 to 272. On a
    // stretch whose ramp begins before 16 the two limits cross, and nothing spans the road.
    Object& surface =
        AddRoadway(holder, landscape, course, {0, stretch.finish, Clearance, rampFrom - Clearance});
    // A course of 600 in 200 repetitions gives steps of 3; in 100 it would give 6, which is cut to
    // 4. A count of zero or less is taken as 1, to avoid dividing by zero.
    const float step = course.Length() / static_cast<float>(std::max(repetitions, 1));
    AddRoad(surface, course, {0, rampFrom, std::clamp(step, ShortestStep, LongestStep)});
    // Begins exactly where the plain paving stops, so that there is no gap, and in finer steps,
    // since the ramp bends more tightly.
    AddRoad(surface, course, {rampFrom, stretch.finish, RampStep}, RoadMarking::Ramp);
    if (rampFrom < stretch.finish) AddRoadEnd(surface, course.At(stretch.finish));
    if (course.At(0).position.x > 0) AddRoadEnd(surface, course.At(0));  // every stretch but the first
}

void BuildStartPiece(Landscape landscape, Object& piece, std::string_view) {
    constexpr float LineFrom = RoadBehindStart - 0.52f;
    // Runs toward the start, so distance 0 is the far end behind the car and 160 is the start line
    // itself.
    const Spline course(
        std::array{piece.transform.ToWorld({0, 0, -RoadBehindStart}), piece.transform.Position()});
    // The start is at the course's end, so the clearance is taken off there only: props may span
    // the road up to 152.
    Object& surface =
        AddRoadway(piece, landscape, course, {0, RoadBehindStart, 0, RoadBehindStart - Clearance});
    AddRoad(surface, course, {0, LineFrom, LongestStep});
    // The chequers fill the last 0.52 before the start.
    AddRoad(surface, course, {LineFrom, RoadBehindStart}, RoadMarking::Chequers);
}

}  // namespace fivelane
