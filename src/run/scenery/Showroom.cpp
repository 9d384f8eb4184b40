/*
 * Sets up a small scene that shows one car on a lit stage before a world's sky. The style gives
 * the car's length and the share of the screen it should fill; the camera's distance follows from
 * these, and the camera's height, near plane and least sight follow from the distance. The camera
 * and the `Paintbox` must therefore exist before the sky and the rings, which take their colours
 * from that box. The caller gets the camera, the stage and the empty stand.
 */
#include "run/scenery/Showroom.h"

#include "engine/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshBuilder.h"
#include "engine/tween/Tween.h"
#include "run/scenery/Worlds.h"

namespace fivelane {
namespace {

constexpr float FieldOfView = 30;
/// Width over height. On a wider screen the car keeps its size, to stay clear of the boards below it.
constexpr float WidestShape = 9.0f / 16;
/// The camera looks level, to keep the horizon in the picture, so the stage leans toward it instead.
constexpr float StageLean = 9;
// Turns the stand alone; the rings keep their own heading.
constexpr float StandAngle = 128;

/// The stage is modelled for a car of length 1.
void AddRings(Object& stage, Paintbox& paints) {
    // Gives the builder back so that calls can nest: a bright line from 0.619 to 0.641, then a
    // faint halo from 0.57 to 0.69 round it.
    const auto ring = [](MeshBuilder& mesh, float radius, float width, float alpha) -> MeshBuilder& {
        return mesh.Paint(colors::White.WithAlpha(alpha)).Ring(radius - width / 2, radius + width / 2, 64);
    };
    MeshBuilder mesh;
    const MaterialPtr floor = paints.Tinted(
        materials::Translucent(colors::White.WithAlpha(0.88f), Material::Shape::Disc), &Palette::road);
    floor->order = -20;
    AddMesh(stage, "Floor", mesh.Floor(Vec2(1.48f)).Build(), floor);
    AddMesh(stage, "Underglow", mesh.Paint(colors::White.WithAlpha(0.6f)).Floor(Vec2(1.5f)).Build(),
            paints.Get(Coat::EdgeGlow));
    AddMesh(stage, "InnerRing", ring(ring(mesh, 0.63f, 0.022f, 1), 0.63f, 0.12f, 0.16f).Build(),
            paints.Get(Coat::EdgeNeon));
    // Not tinted by the `Paintbox`, so this ring stays pink whatever the palette.
    const MaterialPtr pink = materials::Additive(Color::Hex(0xFF2E97), Material::Shape::SoftLine);
    pink->order = paints.Get(Coat::EdgeNeon)->order;
    AddMesh(stage, "OuterRing", ring(ring(mesh, 0.74f, 0.022f, 1), 0.74f, 0.12f, 0.16f).Build(), pink);

    constexpr int Ticks = 24;
    mesh.Paint(colors::White.WithAlpha(0.7f));
    for (int tick = 0; tick < Ticks; ++tick) {
        const Quat turn = Euler({0, 360.0f * static_cast<float>(tick) / Ticks, 0});
        // At 0.685, midway between the rings at 0.63 and 0.74, with 15 degrees from one tick to
        // the next.
        mesh.At(turn * Vec3(0.685f, 0, 0), turn).Floor({0.02f, 0.07f});
    }
    Object& ticks = AddMesh(stage, "Ticks", mesh.Build(), paints.Get(Coat::AccentNeon)).GetObject();
    // A whole turn at an even pace ends as it began, so the loop shows no seam.
    tween::Spin(ticks, {0, 360, 0}, 40).Easing(Ease::Linear).Looped(Tween::Forever).InRealTime();

    AddParticles(stage, "Motes",
                 {.playOnEnable = true,
                  .looping = true,
                  .rate = 6,
                  .source = ParticleStyle::Source::Box,
                  .extent = {0.7f, 0, 0.6f},
                  .direction = axis::Up,
                  .lifetime = {2, 3.5f},
                  .speed = {0.04f, 0.1f},
                  .size = {0.012f, 0.024f},
                  .palette = {paints.Shown().edge, pink->color},
                  .colorOverLife = {{0, colors::White.WithAlpha(0)},
                                    {0.2f, colors::White},
                                    {1, colors::White.WithAlpha(0)}},
                  .realTime = true});
}

}  // namespace

Showroom BuildShowroom(Object& root, const ShowroomStyle& style) {
    root.SetLayerOfTree(FirstShowroomLayer + style.number);
    root.transform.SetAngles({0, RoadYaw, 0});
    const float screenHeightAtOne = 2 * std::tan(glm::radians(FieldOfView / 2));
    const float shape = std::min(Screen::Size().x / Screen::Size().y, WidestShape);
    // The view is 0.536 high at distance 1. For a car of length 4 that fills 0.8 of a 9:16 screen,
    // the distance is 4 / (0.8 * 0.536 * 0.5625), about 16.6; a narrower screen moves the camera
    // further back.
    const float distance = style.carLength / (style.carWidthOnScreen * screenHeightAtOne * shape);

    Camera& camera = root.AddChild("Camera").Add<Camera>();
    // `stage` and `horizon` are shares of the screen's height from the top. At 0.7 and 0.3 the
    // camera stands 0.4 * 0.536 * 16.6, about 3.6, above the stage.
    camera.GetTransform().SetLocalPosition(
        {0, (style.stage - style.horizon) * screenHeightAtOne * distance, -distance});
    // The shift moves the horizon off the middle without tilting the camera: a horizon at 0.3
    // needs 0.2.
    camera.lens = {.fieldOfView = FieldOfView, .nearClip = distance / 4, .shift = {0, 0.5f - style.horizon}};
    camera.cullingMask = LayerBit(root.layer);

    // The ground's pattern has a fixed size, so it lies at a fixed depth below the camera, whatever the
    // car's.
    constexpr float DepthBelowCamera = 6;
    WorldDesign design = DesignOf(style.landscape);
    design.groundHeight = camera.GetTransform().LocalPosition().y - DepthBelowCamera;
    // A long car puts the camera far back, so the sight grows with the distance to keep the stage
    // well within it.
    Paintbox& paints =
        root.Add<Paintbox>(camera, design.palettes.front(), std::max(design.sight, 8 * distance));
    RaiseSky(root.AddChild("Sky"), design);

    Object& stage = root.AddChild("Stage");
    stage.transform.SetLocalAngles({-StageLean, 0, 0});
    Object& rings = stage.AddChild("Rings");
    // Only the rings are scaled, as they are modelled for a length of 1; the stand keeps the car's
    // true size.
    rings.transform.SetLocalScale(style.carLength);
    AddRings(rings, paints);
    Object& stand = stage.AddChild(style.standName);
    stand.transform.SetLocalAngles({0, StandAngle, 0});
    return {camera, stage, stand};
}

}  // namespace fivelane
