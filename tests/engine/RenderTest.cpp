/*
 * Builds small scenes, draws them and compares single pixels with colours worked out by hand. The
 * fixture adds a camera with a black background, and its pixel helper takes a new screenshot at
 * each call, so a change to the scene or camera shows in the very next check. Cameras that film
 * into a texture are drawn by the same screenshots and read back afterwards. Other tests follow
 * textures and shader programs as they are let go and made again, and effects that depend on time
 * passing.
 */
#include "engine/MemoryUse.h"
#include "engine/Time.h"
#include "engine/gpu/RenderTarget.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Darkroom.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Portrait.h"
#include "engine/render/WorldText.h"
#include "support/LaunchTest.h"
#include "support/Pixels.h"
#include "support/Showcase.h"

namespace fivelane {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

class Render : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        camera = NewObject().Add<Camera>();
        camera->backgroundColor = colors::Black;
    }

    static MeshRenderer& Card(MaterialPtr material, Vec3 position, Vec2 size = Vec2(1)) {
        return AddMesh(NewObject(), "Card", MeshBuilder().Panel(size).Build(), std::move(material), position);
    }

    /// What the screen shows where the camera sees this point.
    Color Seen(Vec3 point) const { return PixelAt(Screenshot(), camera->WorldToScreenPoint(point)); }

    Ref<Camera> camera;
};

TEST(Bitmap, HalvingAveragesAndDropsAnOddEdge) {
    // The 99s fill the odd column and row and would spoil the averages: (0 + 4 + 8 + 12) / 4 = 6
    // and (10 + 10 + 20 + 20) / 4 = 15.
    const gpu::Bitmap bitmap{
        {5, 3}, gpu::Format::Red, {0, 4, 10, 10, 99, 8, 12, 20, 20, 99, 99, 99, 99, 99, 99}};
    EXPECT_EQ(bitmap.Halved().size, (gpu::PixelSize{2, 1}));
    EXPECT_EQ(bitmap.Halved().bytes, (std::vector<std::uint8_t>{6, 15}));
}

TEST_F(Render, ThingsAreDrawnWhereTheCameraSaysTheyAre) {
    camera->GetTransform().SetPosition({1, 2, -3}).SetAngles({10, 5, 0});
    camera->lens.shift = {0.1f, 0.25f};
    // The shifted lens takes the view off centre, so the way from screen to world and the way back
    // must both account for it, as must the drawing itself.
    const Vec3 point = camera->ScreenToWorldPoint({500, 60, 10});
    Card(materials::Unlit(Red), point, Vec2(0.2f));

    EXPECT_LT(glm::distance(camera->WorldToScreenPoint(point), {500, 60, 10}), 0.01f);
    EXPECT_THAT(Seen(point), LooksLike(Red));
    EXPECT_THAT(Seen(point + axis::Up), LooksLike(colors::Black));
    camera->renderScale = 0.8f;
    EXPECT_THAT(Seen(point), LooksLike(Red));
}

TEST_F(Render, NearHidesFarAndBlendsStackInOrderWithinTheCamerasLayers) {
    const Vec3 ahead{0, 0, 5};
    Card(materials::Translucent(Green.WithAlpha(0.5f)), {0, 0, 3});
    Card(materials::Translucent(Blue.WithAlpha(0.5f)), {0, 0, 4});
    MeshRenderer& wall = Card(materials::Unlit(Red), ahead);
    Card(materials::Unlit(colors::White), {0, 0, 1}).material->backdrop = true;
    // From the back: red, then half blue gives (0.5, 0, 0.5), then half green gives (0.25, 0.5,
    // 0.25), although the nearer card was added first. The white card is nearest of all, but as a
    // backdrop it stays behind the wall.
    EXPECT_THAT(Seen(ahead), LooksLike(Color{0.25f, 0.5f, 0.25f}));

    wall.GetObject().layer = 4;
    camera->cullingMask = ~LayerBit(4);
    // Without the wall the white backdrop shows through: (0.5, 0.5, 1) under the blue, then (0.25,
    // 0.75, 0.5) under the green.
    EXPECT_THAT(Seen(ahead), LooksLike(Color{0.25f, 0.75f, 0.5f}));

    auto& overlay = NewObject().Add<Camera>();
    overlay.output = Camera::Output::OverCanvas;
    overlay.cullingMask = LayerBit(4);
    EXPECT_THAT(Seen(ahead), LooksLike(Red));
}

TEST_F(Render, FogHidesTheDistanceAndOnlyBrightThingsBloom) {
    // The card ends at 0.5, so light at 0.7 can only be bloom, and 1.3 lies beyond its reach until
    // the settings below widen it.
    const Vec3 ahead{0, 0, 20}, beside{0.7f, 0, 20};
    MeshRenderer& card = Card(materials::Unlit(Red), ahead);
    camera->bloom.enabled = true;
    EXPECT_GT(Seen(beside).r, 0.05f);
    const Vec3 further{1.3f, 0, 20};
    EXPECT_THAT(Seen(further), LooksLike(colors::Black));
    camera->bloom.radius = 3.5f;
    camera->bloom.qualityScale = 2;
    camera->bloom.highQuality = true;
    EXPECT_GT(Seen(further).r, 0.005f);

    // Fog runs from 10 to 30, so at 20 it is half: red becomes (0.5, 0, 0.5), no longer bright
    // enough to bloom beside the card. Where nothing is drawn, the background takes no fog.
    camera->lighting.fog = {Blue, 10, 30};
    EXPECT_THAT(Seen(ahead), LooksLike(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(Seen(beside), LooksLike(colors::Black));
    card.GetObject().SetActive(false);
    EXPECT_THAT(Seen(ahead), LooksLike(colors::Black));
}

TEST_F(Render, ASurfaceIsLitByItsCamerasLightWhicheverProgramDrewBefore) {
    const Vec3 ahead{0, 0, 5}, beside{1.5f, 0, 5};
    Card(materials::Lit(colors::White), ahead);
    // Another program, drawn first, between the camera's light and the lit card.
    Card(materials::Glossy(colors::White), beside).material->order = -1;
    // Ambient is red and the light green, then blue, so each part is read from its own channel.
    // Once the light comes from behind the card, only the ambient part is left.
    Lighting& lighting = camera->lighting;
    lighting.toLight = -axis::Forward;
    lighting.light = Color{0, 0.5f, 0};
    lighting.ambientAbove = lighting.ambientBelow = Color{0.25f, 0, 0};
    EXPECT_THAT(Seen(ahead), LooksLike(Color{0.25f, 0.5f, 0}));
    lighting.light = Color{0, 0, 0.5f};
    EXPECT_THAT(Seen(ahead), LooksLike(Color{0.25f, 0, 0.5f}));
    lighting.toLight = axis::Forward;
    EXPECT_THAT(Seen(ahead), LooksLike(Color{0.25f, 0, 0}));
}

TEST_F(Render, TargetTexturesAndPortraitsAreUprightCutOuts) {
    Object& model = NewObject();
    AddMesh(model, "Top", MeshBuilder().Panel({1, 1}).Build(), materials::Unlit(Red), {0, 0.5f, 3});
    AddMesh(model, "Bottom", MeshBuilder().Panel({1, 1}).Build(), materials::Unlit(Blue), {0, -0.5f, 3});
    auto& filmer = NewObject().Add<Camera>();
    filmer.targetTexture = std::make_shared<gpu::RenderTarget>(gpu::PixelSize{64, 64});
    filmer.backgroundColor = colors::Clear;
    Screenshot();
    const gpu::Bitmap filmed = filmer.targetTexture->Read();
    // Bitmap rows count from the top, so row 22 of 64 lies in the upper half.
    EXPECT_THAT(filmed.At(32, 22), LooksLike(Red));
    EXPECT_THAT(filmed.At(32, 42), LooksLike(Blue));
    EXPECT_THAT(filmed.At(2, 32), LooksLike(colors::Clear));

    // The portrait is taken of an inactive model and must outlive it: the model is destroyed, and
    // a frame passes, before the picture is shown.
    model.SetActive(false);
    const MaterialPtr picture = materials::Translucent();
    picture->texture = TakePortrait(model, {.size = {64, 64}, .angles = {}});
    model.Destroy();
    Step();
    camera->backgroundColor = Green;
    Card(picture, {0, 0, 2});
    EXPECT_THAT(Seen({0, 0.42f, 2}), LooksLike(Red));
    EXPECT_THAT(Seen({0, -0.42f, 2}), LooksLike(Blue));
    EXPECT_THAT(Seen({0.35f, 0, 2}), LooksLike(Green));
}

TEST_F(Render, CamerasOfOneFrameEachShowTheirOwnShapesAsTheirNumberGrowsAndShrinks) {
    constexpr int Layer = 5;
    const Vec3 ahead{0, 0, 2}, aside{1, 0.5f, 4};
    Card(materials::Unlit(Blue), ahead, Vec2(0.2f));
    EXPECT_THAT(Seen(ahead), LooksLike(Blue));

    // A wall of many small cards, some hundreds of kilobytes of vertices, that the screen's camera draws
    // after one that films it has drawn it, and after it drew far fewer.
    std::vector<Object*> wall;
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 40; ++column) {
            // Centres run from -1.95 to 1.95 in steps of 0.1, the size of a card, so the cards
            // join into a wall 4 units wide and high.
            const Vec3 place{(column - 19.5f) / 10, (row - 19.5f) / 10, 4};
            wall.push_back(&Card(materials::Unlit(Red), place, Vec2(0.1f)).GetObject());
            wall.back()->layer = Layer;
        }
    }
    auto& filmer = NewObject().Add<Camera>();
    filmer.targetTexture = std::make_shared<gpu::RenderTarget>(gpu::PixelSize{64, 64});
    filmer.cullingMask = LayerBit(Layer);
    EXPECT_THAT(Seen(aside), LooksLike(Red));
    EXPECT_THAT(Seen(ahead), LooksLike(Blue));
    const gpu::Bitmap filmed = filmer.targetTexture->Read();
    for (const auto& [x, y] : {std::pair{32, 32}, {20, 44}, {44, 20}})
        EXPECT_THAT(filmed.At(x, y), LooksLike(Red));

    camera->cullingMask = ~LayerBit(Layer);
    EXPECT_THAT(Seen(aside), LooksLike(colors::Black));
    EXPECT_THAT(Seen(ahead), LooksLike(Blue));
    // With the wall gone, vertices left from the fuller frames would show up as red in either
    // camera's picture.
    for (Object* card : wall) card->SetActive(false);
    camera->cullingMask = AllLayers;
    EXPECT_THAT(Seen(aside), LooksLike(colors::Black));
    EXPECT_THAT(filmer.targetTexture->Read().At(32, 32), testing::Not(LooksLike(Red)));
}

TEST_F(Render, APictureFromAFileIsReadAgainOnceTheDeviceHasGivenItBack) {
    std::vector<std::uint8_t> red(4 * 4 * 4, 0);
    for (std::size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
    ASSERT_TRUE((platform::Picture{{4, 4}, red}.SavePng(folder / "red.png")));
    const MaterialPtr picture = materials::Translucent();
    picture->texture = gpu::Texture::FromPng(folder / "red.png", {gpu::Filter::Mipmapped});
    camera->backgroundColor = Green;
    Card(picture, {0, 0, 2});
    // A value of -1 means not drawn, both before the first use and after unloading. Drawing is
    // what reads the file again, so the file must still be there.
    EXPECT_EQ(picture->texture->LastDrawn(), -1);

    EXPECT_THAT(Seen({0, 0, 2}), LooksLike(Red));
    EXPECT_GE(picture->texture->LastDrawn(), 0);
    picture->texture->Unload();
    EXPECT_EQ(picture->texture->LastDrawn(), -1);
    EXPECT_THAT(Seen({0, 0, 2}), LooksLike(Red));
    EXPECT_GE(picture->texture->LastDrawn(), 0);
}

TEST_F(Render, TheShadersOfMaterialsNoLongerDrawnAreLetGoAsScenesPass) {
    const auto programs = [] {
        for (const MemoryUse::Line& line : MemoryUse::Owners())
            if (line.owner == "shader programs") return line.count;
        return std::int64_t{0};
    };
    MaterialPtr glossy = materials::Glossy(Red);
    MeshRenderer& first = Card(glossy, {0, 0, 2});
    const Color lit = Seen({0, 0, 2});
    EXPECT_GT(lit.r, 0.5f);
    const std::int64_t drawing = programs();
    EXPECT_GT(drawing, 0);

    // What was drawn since the last scene passed stays; once another scene has passed, what was not goes.
    first.GetObject().SetActive(false);
    MeshRenderer& second = Card(materials::Translucent(Blue), {0, 0, 2});
    EXPECT_THAT(Seen({0, 0, 2}), LooksLike(Blue));
    EXPECT_EQ(programs(), drawing + 1);
    Darkroom::Instance().ForgetUnusedShaders();
    EXPECT_EQ(programs(), drawing + 1);
    // Only the second card is drawn between the two calls, so the glossy program is the one to go.
    // Without this frame, neither would have been drawn since the first call.
    Screenshot();
    Darkroom::Instance().ForgetUnusedShaders();
    EXPECT_EQ(programs(), drawing);

    second.GetObject().SetActive(false);
    // The material itself was kept, so drawing it has to bring its program back and give the same
    // colour.
    first.GetObject().SetActive(true);
    EXPECT_THAT(Seen({0, 0, 2}), LooksLike(lit));
    EXPECT_EQ(programs(), drawing + 1);
}

TEST_F(Render, WorldTextIsCentredAndFollowsItsText) {
    Object& label = NewObject();
    label.transform.SetPosition({0, 0, 4});
    auto& text = label.Add<WorldText>("I", 1.0f, Green);
    EXPECT_THAT(Seen({0, 0, 4}), LooksLike(Green));
    text.text = "O";
    EXPECT_THAT(Seen({0, 0, 4}), LooksLike(colors::Black));
}

TEST_F(Render, AParticleEffectPlaysWholeOnGameTimeAndReportsItsEndOnce) {
    auto& burst =
        AddParticles(NewObject(), "Burst", {.duration = 0.1f, .burst = 10, .lifetime = 0.5f}, {0, 0, 2});
    // As a child it starts and stops with the burst. It loops, yet the burst's end is reported
    // without waiting for it. At 30 a second, each living 1 s, about 30 are alive at once.
    auto& stream = AddParticles(burst.GetObject(), "Stream", {.looping = true, .rate = 30, .lifetime = 1.0f});
    int ends = 0;
    burst.stopped.Subscribe(burst, [&] { ++ends; });
    burst.Play();
    Step(2);
    EXPECT_GT(Seen({0, 0, 2}).r, 0.5f);

    // At scale 0 the particles must not age: a second of game time would outlast their 0.5 s.
    Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(burst.ParticleCount(), 10);
    Time::SetScale(1);
    Wait(2);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(stream.ParticleCount(), 30, 1);
    burst.Stop();
    Wait(1.1);
    EXPECT_FALSE(stream.IsPlaying());
}

TEST_F(Render, ATrailCoversTheRecentPathAndNothingOlder) {
    Object& runner = NewObject();
    auto& trail = runner.Add<TrailRenderer>();
    trail.time = 0.5f;
    for (int frame = 0; frame <= 60; ++frame) {
        // The runner climbs from -1 to 1 in 60 frames, one second, so the last 0.5 s covers 0 to
        // 1: 0.7 is on the trail and -0.1 just past its end.
        runner.transform.SetPosition({0, frame / 30.0f - 1, 4});
        Step();
    }
    EXPECT_GT(Seen({0, 0.7f, 4}).r, 0.5f);
    EXPECT_THAT(Seen({0, -0.1f, 4}), LooksLike(colors::Black));
    Wait(0.6);
    EXPECT_THAT(Seen({0, 0.7f, 4}), LooksLike(colors::Black));
}

TEST_F(Render, TheShowcaseDrawsItsCanvasOverItsSceneAfterARelaunchToo) {
    const auto show = [&] {
        BuildShowcase(NewObject());
        Wait(2);
        return Screenshot("showcase");
    };
    const platform::Picture first = show();
    EXPECT_GT(PixelAt(first, {420, 354}).r, 0.7f) << "the first row's button";
    const Vec3 roadEdge = Scenes::FindNamed("Follower")->transform.ToWorld({-1.035f, 0, 0});
    EXPECT_GT(PixelAt(first, Camera::AllLive().back()->WorldToScreenPoint(roadEdge)).g, 0.8f);

    Relaunch();
    // The pictures must match to the byte, so whatever moves in the showcase has to reach the same
    // state two seconds into either launch.
    EXPECT_TRUE(show().rgba == first.rgba);
}

}  // namespace
}  // namespace fivelane
