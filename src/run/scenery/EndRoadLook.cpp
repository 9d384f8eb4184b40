// The road behind the finish line: the run-up, the spiral of platforms and the summit.

#include "engine/particles/ParticleSystem.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"
#include "run/scenery/MountainQulity.h"
#include "run/scenery/Neon.h"
#include "run/scenery/RoadSurface.h"
#include "run/scenery/Worlds.h"

namespace fivelane {
namespace {

using endRoad::HalfWidth;
using endRoad::PlatformLength;

constexpr Color Gold = Color::Hex(0xFFD44D), Ink = Color::Hex(0x120C30), Deck = Color::Hex(0x20125C);

// Hands back the new child so that the caller can hang meshes or components on it at the given
// pose.
Object& AddAt(Object& parent, std::string name, const Pose& pose) {
    Object& child = parent.AddChild(std::move(name));
    child.transform.SetPosition(pose.position).SetRotation(pose.rotation);
    return child;
}

MaterialPtr NeonIn(Color color) { return materials::Additive(color, Material::Shape::SoftLine); }

/// A slab of the spiral: a dark top between bright rims, and a glowing face on the side the camera is on.
MeshPtr Slab(const Spline& line, SplineSpan span, Color color) {
    constexpr float Rim = 0.09f, Depth = 0.34f;
    // The shades are mixed from the platform's own colour, so one argument recolours the whole
    // slab.
    const Color top = Mix(Deck, color, 0.12f), nearRim = Mix(Deck, color, 0.36f),
                bright = Mix(color, colors::White, 0.1f);
    const auto at = [](float x, float y, Color shade) { return MeshVertex{{x, y, 0}, shade}; };
    MeshBuilder mesh;
    // Each strip is a piece of the cross-section. The first goes down the right side, under the
    // slab and up the left; the others cross the top from left to right. Rims and top are separate
    // strips because a shared vertex would blend their colours, while doubled vertices keep the
    // edge sharp. All run the same way round, so keep that order of points for the faces to look
    // outwards.
    for (const std::vector<MeshVertex>& strip : std::initializer_list<std::vector<MeshVertex>>{
             {at(HalfWidth, 0, nearRim), at(HalfWidth, -Depth, Ink),
              at(-HalfWidth, -Depth, Mix(Deck, color, 0.55f)), at(-HalfWidth, 0, color)},
             {at(-HalfWidth, 0, bright), at(Rim - HalfWidth, 0, bright)},
             {at(Rim - HalfWidth, 0, nearRim), at(0, 0, top), at(HalfWidth - Rim, 0, nearRim)},
             {at(HalfWidth - Rim, 0, bright), at(HalfWidth, 0, bright)},
         }) {
        ExtrudeAlong(mesh, line, strip, span);
    }
    // The strips cover only the sides, so the end that the road reaches first gets its own face
    // and a bright line. The line lies 0.012 above the top to keep the two surfaces from
    // flickering through each other.
    const Pose start = line.At(span.from);
    mesh.Paint(bright).At(start.Point({0, 0.012f, 0.06f}), start.rotation).Floor({2 * HalfWidth, 0.12f});
    mesh.Paint(nearRim).At(start.Point({0, -Depth / 2, 0}), start.rotation).Panel({2 * HalfWidth, Depth});
    return mesh.Build();
}

/// A column of light that fades as it rises, seen from any side.
MeshPtr Beam(float width, float height) {
    const Color faded = colors::White.WithAlpha(0);
    MeshBuilder mesh;
    // Two upright sheets crossed at a right angle: when one is seen edge on, the other is seen in
    // full.
    for (const float turn : {0.0f, 90.0f}) {
        mesh.At({}, Euler({0, turn, 0}));
        mesh.Face({{{-width / 2, 0, 0}, colors::White, {0, 1}},
                   {{-width / 2, height, 0}, faded, {0, 0}},
                   {{width / 2, height, 0}, faded, {1, 0}},
                   {{width / 2, 0, 0}, colors::White, {1, 1}}});
    }
    return mesh.Build();
}

// Sets pairs of beams along the run-up and returns them in order from the finish line, so that the
// caller can work them one after another. All pairs share one mesh and one material, so a change
// to that material shows on every beam.
std::vector<Ref<Object>> AddRunUpLights(Object& holder, const Spline& line, float finish) {
    constexpr float Spacing = 3;
    const MeshPtr beam = Beam(0.16f, 2.2f);
    const MaterialPtr light = NeonIn(Gold);
    std::vector<Ref<Object>> lights;
    // Starts one spacing past the finish and stops short of the spiral: a run-up of 10 would get
    // pairs at 3, 6 and 9.
    for (float along = Spacing; along < endRoad::RunUp; along += Spacing) {
        Object& pair = AddAt(holder, "Lights", line.At(finish + along));
        for (const float side : {-1.0f, 1.0f})
            AddMesh(pair, "Beam", beam, light, {side * (RoadHalfWidth + 0.2f), 0, 0});
        lights.emplace_back(pair);
    }
    return lights;
}

/// The golden rings that close the spiral.
void AddSummit(Object& holder, const Spline& line, float from) {
    AddMesh(holder, "Tail", Slab(line, {from, line.Length(), 1}, Gold), materials::Unlit());
    MeshBuilder ring;
    const MeshPtr hoop =
        ring.Paint(Gold, 0.6f).Smooth().Tube(ArcPoints({0, 1.1f, 0}, 2, 24), 0.08f, 4).Build();
    // Rings stand strictly before the line's end. A tail 10 long gets them at 2, 4.5, 7 and 9.5,
    // and a tail of 2 or less gets none.
    for (float along = from + 2; along < line.Length(); along += 2.5f) {
        AddAt(holder, "Ring", line.At(along)).Add<MeshRenderer>(hoop, materials::Lit());
    }
}

/// The world's own scenery, in a circle round the spiral.
void AddSurroundings(Object& holder, const WorldDesign& design, const Pose& spiralStart) {
    constexpr float Margin = 3, LeftOpen = 50;  // the last degrees of the circle are where the road comes in
    // The spiral turns left, so its middle lies one radius towards -x from where it starts.
    const Vec3 center = spiralStart.Point({-endRoad::Radius, 0, 0});
    std::vector<Vec3> circle;
    // Covers 260 degrees, since the margin of 50 is taken twice. Angle 0 is just outside the
    // spiral's start, and the circle goes on in the direction of travel. The arc comes in the x-y
    // plane, so its y becomes z below to lay it flat.
    for (const Vec3 point : ArcPoints({}, endRoad::Radius + Margin, 24, 0, 360 - 2 * LeftOpen)) {
        circle.push_back(center + spiralStart.rotation * Vec3(point.x, 0, point.y));
    }
    const Spline around(circle);
    Object& scenery = holder.AddChild("Surroundings");
    scenery.Add<Roadside>().Plant(design.roadside, around, {.to = around.Length(), .outerGroundOnly = true},
                                  design.groundHeight);
    // Lets the green background hide these surroundings like other scenery.
    scenery.Add<MountainQulity>();
}

}  // namespace

// Lays everything past the finish that doesn't belong to a single platform. `stretch.line` must be
// set, and it must reach beyond the last platform for the summit to have any length. The returned
// lights are the run-up's pairs.
std::vector<Ref<Object>> DressEndRoad(Landscape landscape, Object& holder, const Stretch& stretch,
                                      int platformCount) {
    constexpr float LineDepth = 1.56f;
    const Spline& line = *stretch.line;
    const float spiralFrom = stretch.finish + endRoad::RunUp;
    // The two markings share the distance where one ends and the other begins, so the road has
    // neither a gap nor an overlap there.
    AddRoad(holder, line, {stretch.finish, stretch.finish + LineDepth}, RoadMarking::Chequers);
    AddRoad(holder, line, {stretch.finish + LineDepth, spiralFrom}, RoadMarking::Victory);

    AddSummit(holder, line, stretch.finish + endRoad::PlatformStart(platformCount));
    AddSurroundings(holder, DesignOf(landscape), line.At(spiralFrom));
    return AddRunUpLights(holder, line, stretch.finish);
}

// Builds one platform that starts `from` units along the line, with its slab, sign and label in
// shades of one colour.
void DressPlatform(Object& holder, const Spline& line, float from, Color color, const std::string& label) {
    constexpr Vec2 Board{2.7f, 1.15f};
    constexpr float BoardHeight = 1.75f;
    AddMesh(holder, "Slab", Slab(line, {from, from + PlatformLength, 1}, color), materials::Unlit());

    // The sign stands behind the platform's outer edge and faces the spiral's middle.
    const Pose middle = line.At(from + PlatformLength / 2);
    // Points the sign's z axis away from the spiral, which turns its -z front towards the middle.
    const Quat outward = LookRotation(middle.rotation * axis::Right);
    Object& sign =
        AddAt(holder, "Sign", {middle.Point({HalfWidth + 0.1f, 0, 0}) + axis::Up * BoardHeight, outward});
    MeshBuilder mesh;
    AddMesh(sign, "Board", mesh.Panel(Board).Build(), materials::Translucent(Ink.WithAlpha(0.8f)))
        .material->order = -1;
    const float x = Board.x / 2, y = Board.y / 2;
    // The path comes back to its first corner, so AddNeon sees a closed loop and mitres that
    // corner like the other three.
    AddNeon(mesh, {{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}, {-x, -y, 0}}, 0.11f);
    // The legs run from the board's lower edge to 0.2 below the road's level, so their feet don't
    // show.
    for (const float leg : {-0.6f * x, 0.6f * x})
        AddNeon(mesh, {{leg, -BoardHeight - 0.2f, 0}, {leg, -y, 0}}, 0.07f, colors::White.WithAlpha(0.5f));
    AddMesh(sign, "Frame", mesh.Build(), NeonIn(color));
    sign.Add<WorldText>(label, 0.85f, Mix(color, colors::White, 0.55f)).font = FontStyle::BlackItalic;
}

// Marks a platform's start with two beams, and fills `parkedGlow` with a pulsing ring and rising
// sparks. The offsets assume that `parkedGlow` is posed at the platform's start.
void DressEndLine(Object& line, Object& parkedGlow, Color color) {
    const Color bright = Mix(color, colors::White, 0.3f);
    const MeshPtr beam = Beam(0.3f, 1.3f);
    for (const float side : {-1.0f, 1.0f})
        AddMesh(line, "Beam", beam, NeonIn(bright), {side * HalfWidth, 0, 0});

    // The platform curves and climbs under these, so they hover over its middle.
    const float half = PlatformLength / 2;
    // An arc of radius R drifts sideways by about h * h / 2R after a distance h. With a half
    // length of 4 and a radius of 20 that is 0.4, to the left as the spiral turns.
    const Vec3 middle(-half * half / (2 * endRoad::Radius), 0.25f, half);
    const MeshPtr halo = MeshBuilder().Ring(1.1f, 1.3f, 32).Build();
    Object& ripple = AddMesh(parkedGlow, "Ripple", halo, NeonIn(bright), middle).GetObject();
    tween::Scale(ripple, 1.25f, 0.5f).Looped(Tween::Forever, Tween::Loop::Yoyo);
    AddParticles(parkedGlow, "Sparks",
                 {.playOnEnable = true,
                  .looping = true,
                  .rate = 50,
                  .source = ParticleStyle::Source::Box,
                  .extent = {HalfWidth, 0, half * 0.8f},
                  .direction = axis::Up,
                  .lifetime = {0.6f, 1.2f},
                  .speed = {1.5f, 3},
                  .size = {0.06f, 0.12f},
                  .startColor = bright,
                  .facing = ParticleStyle::Facing::Velocity,
                  .stretch = 0.12f},
                 middle);
}

}  // namespace fivelane
