/*
 * Builds a scene in two independent halves under one root: a road in the world with a follower
 * driving along it, and a canvas holding a scrolling list. The road comes first because its spline
 * is shared with the follower, so the mesh and the drive follow the same curve. Everything that
 * must travel, the camera included, hangs below the follower, while the road and the canvas stay
 * with the root.
 */
#include "support/Showcase.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineMesh.h"

namespace fivelane {
namespace {

constexpr Color Ink = Color::Hex(0x0B0720), Card = Color::Hex(0x1C1442);
constexpr Color Cyan = Color::Hex(0x00EDFA), Pink = Color::Hex(0xFF2E97);

// The points run from z = 0 to 592 in steps of 8, which makes 75 of them. At the follower's speed
// of 10 that is about a minute of road, so a change of length or speed changes how long the drive
// lasts.
std::shared_ptr<const Spline> AddRoad(Object& root) {
    std::vector<Vec3> points;
    for (float z = 0; z < 600; z += 8) points.emplace_back(3 * std::sin(z / 12), 0.3f * std::sin(z / 17), z);
    const auto line = std::make_shared<Spline>(points);

    MeshBuilder mesh;
    // The strips share their borders at x = -1 and x = 1 without overlapping, so no two surfaces
    // lie in the same place. The first entry spells out the tuple because the element type is
    // deduced from it; the braced ones convert to it.
    for (const auto& [left, right, color] :
         {std::tuple(-1.0f, 1.0f, Card.Shaded(0.6f)), {-1.07f, -1.0f, Cyan}, {1.0f, 1.07f, Pink}}) {
        const std::array<MeshVertex, 2> strip{{{{left, 0, 0}, color}, {{right, 0, 0}, color}}};
        ExtrudeAlong(mesh, *line, strip, {0, line->Length(), 0.5f});
    }
    AddMesh(root, "Road", mesh.Build(), materials::Unlit());
    return line;
}

void AddFollower(Object& root, std::shared_ptr<const Spline> line) {
    Object& follower = root.AddChild("Follower");
    auto& driver = follower.Add<SplineFollower>();
    driver.followSpeed = 10;
    driver.SetSpline(std::move(line));

    const MeshPtr ball = MeshBuilder().Smooth().Sphere(0.3f, 24).Build();
    // The ball is raised by its own radius of 0.3, so it rests on the line instead of being cut by
    // it.
    Object& body =
        AddMesh(follower, "Body", ball, materials::Glossy(Color::Hex(0x1868D0)), {0, 0.3f, 0}).GetObject();
    auto& trail = body.Add<TrailRenderer>();
    trail.color = Cyan;
    trail.width = 0.4f;
    AddParticles(body, "Sparks",
                 {.playOnEnable = true,
                  .looping = true,
                  .rate = 150,
                  .speed = {1, 2},
                  .size = {0.06f, 0.14f},
                  .palette = {Cyan, Pink}});
    body.AddChild("Label").Add<WorldText>("×1.5", 0.4f).GetTransform().SetLocalPosition({0, 0.7f, 0});

    // A child of the follower and not of the body, so the view keeps its distance whatever is done
    // to the ball. The far plane and the last fog value are both 80 and should change together.
    Camera& camera = follower.AddChild("Camera").Add<Camera>();
    camera.GetTransform().SetLocalPosition({0, 2, -5}).SetLocalAngles({14, 0, 0});
    camera.lens = {.farClip = 80, .shift = {0, 0.2f}};
    camera.lighting.fog = {Ink, 10, 80};
    camera.bloom.enabled = true;
}

void AddRow(Object& list, std::string greeting) {
    Object& row = CanvasRect::AddChild(list, "Row").PinTo({0.5f, 1}).SetSizeDelta({1000, 120}).GetObject();
    Image& card = row.Add<Image>();
    card.color = Card;
    card.radius = 36;
    CanvasRect::AddChild(row, "Greeting")
        .SetAnchors({0.04f, 0}, {0.7f, 1})
        .GetObject()
        .Add<Text>(std::move(greeting), TextStyle{.size = 52, .align = TextAlign::Left});

    // The button spans 0.75 to 0.98 of the row, 230 of its 1000 units, and the greeting stops at
    // 0.7, so the two never meet.
    Object& button = CanvasRect::AddChild(row, "Play").SetAnchors({0.75f, 0.12f}, {0.98f, 0.88f}).GetObject();
    button.Add<Button>();
    Image& pill = button.Add<Image>();
    pill.radius = Image::Round;
    pill.gradient = Gradient{Pink, Color::Hex(0xB026FF)};
    CanvasRect::AddChild(button, "Label").GetObject().Add<Text>("PLAY");
}

void AddList(Object& root) {
    Object& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    auto& view =
        CanvasRect::AddChild(canvas, "List").SetAnchors({0, 0}, {1, 0.4f}).GetObject().Add<ScrollView>();
    Object& rows = view.Content().FitContent(Vertical).GetObject();
    rows.Add<Layout>(Layout::Kind::Column, Flow{.gap = 16});
    // Four rounds of five greetings give 20 rows: with 120 for each and 19 gaps of 16, the content
    // is 2704 units tall.
    for (int round = 0; round < 4; ++round) {
        for (const char* greeting :
             {"Hello, world", "مرحبا بالعالم", "สวัสดีชาวโลก", "नमस्ते दुनिया", "こんにちは世界"})
            AddRow(rows, greeting);
    }
}

}  // namespace

void BuildShowcase(Object& root) {
    // Named so that it lives until both halves are built; an unnamed temporary would end on this
    // line.
    const BuildScope scope;
    AddFollower(root, AddRoad(root));
    AddList(root);
}

}  // namespace fivelane
