/*
 * Builds worlds round a short road without running a song, and judges them by pixels, palettes and
 * draw counts. The fixture lays the road, dresses its stretches and moves the player along it,
 * with the camera as the player's child so that the view follows. Tests raise colour events or
 * switch fever directly, let some frames pass and compare what is shown with an earlier state. The
 * last test needs no world: it records where a moving strip lays its tiles.
 */
#include "engine/render/RenderQueue.h"
#include "run/car/PlayerController.h"
#include "run/level/GameManager.h"
#include "run/level/LevelScenes.h"
#include "run/road/GameobjectPool.h"
#include "run/road/SpawSpline.h"
#include "run/scenery/ColorChangers.h"
#include "run/scenery/MountainQulity.h"
#include "run/scenery/Move.h"
#include "run/scenery/Scenery.h"
#include "run/scenery/Showroom.h"
#include "run/scenery/Worlds.h"
#include "support/LaunchTest.h"
#include "support/Pixels.h"

namespace fivelane {
namespace {

constexpr std::array AllLandscapes{Landscape::SunsetMountains, Landscape::RingTunnel, Landscape::IcePeaks,
                                   Landscape::NightCity,       Landscape::Skyway,     Landscape::GoldRush};
constexpr Vec2 InTheSky{60, 900}, InTheMiddleLane{270, 200};

/// A world round a road with one jump, seen from the usual camera, with none of the run's rules.
class Scenery : public LaunchTest {
protected:
    // Can be called repeatedly in one test: the old level goes first, and the new one brings a new
    // camera with the narrow lens, so changes to the old camera do not carry over.
    void Build(Landscape landscape) {
        if (level) level->Destroy();
        level = NewObject("Level");
        {
            const BuildScope scope;
            player = level->AddChild("Player");
            camera = player->AddChild("Camera").Add<Camera>();
            camera->lens.fieldOfView = 30;
            camera->GetTransform().SetLocalPosition({0, 1.2f, -4.7f}).SetLocalAngles({9.76f, 0, 0});
            builder = level->Add<SpawSpline>(LevelScenes[0], level->Add<SplineFollower>());
            BuildLandscape(landscape, {*level, *player, camera->GetObject(), player->AddChild("GameBg")});
        }
        RandomSource random;
        // A 60 s song with one jump at 20 s that lasts 1 s. The jump splits the road, which gives
        // the second stretch that the budget test stands on.
        road = LayRoad(MakeRoadCatalogue(),
                       {.timing = SongTiming::Parse(60000, "20000", "1000"), .speed = 22}, random);
        for (const Stretch& stretch : road.stretches)
            DressStretch(landscape, level->AddChild("Stretch"), stretch, 100);
        StandAt({0, 20});
    }

    // Moves the player straight to that pose, then runs two frames so that the scene has updated
    // at the new place before a test looks at it.
    void StandAt(RoadPlace place) {
        const Pose pose = road.At(place);
        player->transform.SetPosition(pose.position).SetRotation(pose.rotation);
        Step(2);
    }

    Ref<Object> level, player;
    Ref<Camera> camera;
    Ref<SpawSpline> builder;
    Road road;
};

TEST_F(Scenery, EveryWorldDrawsADarkRoadAndStaysWithinItsTriangleBudget) {
    for (const Landscape landscape : AllLandscapes) {
        SCOPED_TRACE(static_cast<int>(landscape));
        Build(landscape);
        const platform::Picture picture = Screenshot(fmt::format("world-{}", static_cast<int>(landscape)));
        EXPECT_LT(Difference(PixelAt(picture, InTheMiddleLane), colors::Black), 0.4f);
        // The player stands at 20, so this is the right edge of the road 6 units ahead. It must
        // stand out clearly from black, while the lane itself stays close to black.
        const Vec3 edge = road.At({0, 26}).Point({RoadHalfWidth, 0, 0});
        EXPECT_GT(Difference(PixelAt(picture, camera->WorldToScreenPoint(edge)), colors::Black), 0.9f);

        // Twice the usual angle brings more of the world into view, so the budget is measured on a
        // heavier picture than the screenshot above.
        camera->lens.fieldOfView = 60;
        for (const RoadPlace place : {RoadPlace{0, road.stretches[0].rampFrom}, {1, 300}}) {
            StandAt(place);
            RenderQueue queue(camera->View());
            for (Renderer* renderer : Renderer::AllLive()) renderer->Submit(queue);
            queue.Sort();
            // Three indices make a triangle, so the queue must hold fewer than 16,500 indices.
            EXPECT_LT(queue.Indices().size() / 3, 5500u);
            EXPECT_LT(queue.Batches().size(), 20u);
        }
    }
}

TEST_F(Scenery, TheWorldFollowsTheRoadColourAndIgnoresNumbersItHasNoColourFor) {
    Build(Landscape::SunsetMountains);
    const Paintbox& paints = Paintbox::Of(*level);
    const MeshRenderer& thread = level->FindNamed("Lines")->Require<MeshRenderer>();
    // The tuple holds copies, so an earlier look keeps its values when the paints change later.
    const auto look = [&] {
        return std::tuple(paints.Shown(), paints.Get(Coat::Rock)->color, thread.material);
    };
    const auto first = look();

    // Road colours count from 1 and palettes from 0, so colour 2 must show palettes[1].
    builder->onChangeMountain.Raise(2);
    Wait(1);
    const auto second = look();
    EXPECT_TRUE(paints.Shown() == DesignOf(Landscape::SunsetMountains).palettes[1]);
    EXPECT_TRUE(std::get<Color>(second) == Color::Bytes(144, 52, 144));
    EXPECT_NE(thread.material, std::get<MaterialPtr>(first));

    // Two numbers below the first colour and one beyond the last; after each of them the second
    // colour must still stand.
    for (const int unknown : {0, -1, 5}) builder->onChangeMountain.Raise(unknown);
    Wait(1);
    EXPECT_TRUE(look() == second);
}

TEST_F(Scenery, TheRoadEffectTakesItsTwoColoursAndIgnoresOtherNumbers) {
    Build(Landscape::SunsetMountains);
    auto& effects =
        level->FindWhere([](Object& each) { return each.Get<MountainQulity>(); })->Require<MountainQulity>();
    ASSERT_FALSE(effects.roadEffects.empty());
    // Collects the start colours of the particle systems below each road effect. The effect's own
    // system is left out, as it is not expected to take the colour.
    const auto colours = [&] {
        std::vector<Color> found;
        for (const auto& effect : effects.roadEffects)
            for (const ParticleSystem* system : effect->GetObject().GetAllInTree<ParticleSystem>())
                if (system != effect.Get()) found.push_back(system->style.startColor);
        return found;
    };
    effects.ChangeEffectColor(2);
    const auto red = colours();
    // An empty list would make front() invalid and let the comparison at the end pass without
    // testing anything.
    ASSERT_FALSE(red.empty());
    EXPECT_TRUE(red.front() == Color::Hex(0xFF2A39));
    for (const int unknown : {0, 3, -1}) effects.ChangeEffectColor(unknown);
    EXPECT_TRUE(colours() == red);
}

TEST_F(Scenery, FeverChangesTheSkyAndTheRoadUntilItEnds) {
    Build(Landscape::IcePeaks);
    // With this component off, nothing but the fever is meant to change the palette, so it can be
    // compared exactly with the calm one at the end.
    level->Require<ChangeSceneColor>().SetEnabled(false);
    Paintbox& paints = Paintbox::Of(*level);
    const Palette calm = paints.Shown();
    const platform::Picture before = Screenshot();

    paints.SetFever(true);
    Wait(0.5);
    const platform::Picture during = Screenshot("fever");
    // Red must rise by more than 0.04 in the sky and on the road alike; a change in only one of
    // them fails.
    for (const Vec2 place : {InTheSky, InTheMiddleLane})
        EXPECT_GT(PixelAt(during, place).r, PixelAt(before, place).r + 0.04f);

    paints.SetFever(false);
    Wait(0.5);
    EXPECT_TRUE(paints.Shown() == calm);
}

TEST_F(Scenery, TheGreenBackgroundLeavesOnlyTheRoadAndARunNeverSeesAShowroom) {
    constexpr Color Green{0, 1, 0};
    GameManager::Instance().isGreenBGDrive = true;
    BuildShowroom(NewObject());
    Step();
    EXPECT_GT(Difference(PixelAt(Screenshot("showroom"), {270, 825}), colors::Black), 0.8f) << "the sun";

    // The showroom is still there when the level is built. Build runs two frames and the next Step
    // one more, after which the sky must not be green yet; twenty frames later it must be.
    Build(Landscape::NightCity);
    camera->backgroundColor = Green;
    Step();
    EXPECT_GT(Difference(PixelAt(Screenshot("dissolve"), InTheSky), Green), 0.5f) << "the showroom lingers";
    Step(20);
    const platform::Picture picture = Screenshot("green");
    for (const Vec2 place : {InTheSky, Vec2(10, 700)})
        EXPECT_LT(Difference(PixelAt(picture, place), Green), 0.05f);
    EXPECT_LT(Difference(PixelAt(picture, InTheMiddleLane), colors::Black), 0.4f);
}

TEST_F(Scenery, ATileStripStaysAheadOfItselfAndNeverRepeatsAKind) {
    // Keyed by position, so a tile that is seen in many frames counts once.
    std::map<float, std::string> laid;
    for (const char* kind : {"A", "B", "C"})
        Templates::Register(kind, [](Object& tile) { tile.tag = "Tile"; });
    NewObject().Add<PoolManager>();
    auto& strip = NewObject().Add<Move>();
    strip.Tiles = {"A", "B", "C"};
    strip.speed = 60;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        // Used to visit, not to find: the predicate returns false each time, so the search never
        // stops early and reaches every object.
        Scenes::FindWhere([&](Object& each) {
            if (each.tag == "Tile") laid[each.transform.Position().z] = each.name;
            return false;
        });
    }
    // Fourteen places are 0, 50 and so on up to 650. The loop compares each with the one before,
    // and at() throws if a place is missing, so the spacing of 50 is tested too.
    ASSERT_EQ(laid.size(), 14u);
    for (float z = 50; z <= 650; z += 50) EXPECT_NE(laid.at(z), laid.at(z - 50));
}

}  // namespace
}  // namespace fivelane
