// The run's pools and the effects that come and go by themselves.

#include "engine/render/MeshBuilder.h"
#include "run/effects/Fades.h"
#include "run/effects/TrackMover.h"
#include "run/looks/EffectLook.h"
#include "run/road/GameEndRoad.h"
#include "run/road/GameobjectPool.h"
#include "run/scenery/ColorChangers.h"
#include "support/LaunchTest.h"

namespace fivelane {
namespace {

class Effects : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        pool = NewObject("Pool").Add<GameobjectPool>();
    }

    Ref<GameobjectPool> pool;
};

TEST_F(Effects, APoolThatMayKeepNothingDestroysWhatComesBackAndLeavesStrangersAlone) {
    Templates::Register("SpawnItem/Box", [](Object&) {});
    pool->SetMaxCount(-5);
    // A negative limit is raised to 0, which means that nothing may be kept for reuse.
    EXPECT_EQ(pool->MaxCount(), 0);
    Ref<Object> box = pool->GetObject("Box", NewObject());
    EXPECT_EQ(box->name, "Box");
    Object& stranger = NewObject("Stranger");
    pool->RecycleObject(*box);
    pool->RecycleObject(stranger);
    // Destruction is checked after a frame. The Ref then reads as empty, whereas an object that
    // the pool did not hand out stays active.
    Step();
    EXPECT_FALSE(box);
    EXPECT_TRUE(stranger.Active());
}

TEST_F(Effects, ASparkFliesToItsTargetOrTurnsBackForItAndReportsItsArrivalOnce) {
    Templates::Register("SpawnItem/Spark", [](Object& spark) {
        spark.Add<TrackMover>(BuildEffectLook(spark, EffectKind::CrownTrail));
    });
    // The second target lies the other way along z, so the spark has to turn round to reach it.
    for (const Vec3 target : {Vec3(0, 0, 20), Vec3(3, 0, -6)}) {
        SCOPED_TRACE(testing::PrintToString(target));
        Object& spark = pool->GetObject("Spark", NewObject());
        int arrivals = 0;
        auto& mover = spark.Require<TrackMover>();
        mover.destroyEvent = [&arrivals] { ++arrivals; };
        mover.StartMove(target);
        Wait(0.5);
        EXPECT_EQ(arrivals, 0);
        // Waits well past the arrival, so that a second report would be counted as well.
        Wait(5);
        EXPECT_EQ(arrivals, 1);
        EXPECT_FALSE(spark.Active());
        EXPECT_LT(glm::distance(spark.transform.LocalPosition(), target), 0.5f);
    }

    Object& lost = pool->GetObject("Spark", NewObject());
    int arrivals = 0;
    lost.Require<TrackMover>().destroyEvent = [&arrivals] { ++arrivals; };
    // Without a target there is no flight: the arrival is reported and the object goes back to the
    // pool before StartMove returns.
    lost.Require<TrackMover>().StartMove(std::nullopt);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(lost.Active());
}

TEST_F(Effects, AFadingObjectIsBackInItsPoolTwoSecondsAfterItCame) {
    Templates::Register("SpawnItem/Smoke", [](Object& smoke) {
        smoke.Add<MeshRenderer>(MeshBuilder().Box({}, Vec3(1)).Build(), materials::Translucent());
        smoke.Add<FadeObject>();
    });
    Object& smoke = pool->GetObject("Smoke", NewObject());
    const MeshRenderer& look = smoke.Require<MeshRenderer>();
    // The checks trace the fade: opaque at 0.9 s, half gone at 1.5 s and recycled by 2.05 s, which
    // fits one second at full strength followed by one second of fading.
    Wait(0.9);
    EXPECT_EQ(look.tint.a, 1);
    Wait(0.6);
    EXPECT_NEAR(look.tint.a, 0.5f, 0.05f);
    EXPECT_TRUE(smoke.Active());
    Wait(0.55);
    EXPECT_FALSE(smoke.Active());
    // The pool hands out the same object again, so `look` still refers to a live renderer. Its
    // tint must be restored, or reused smoke would start out invisible.
    EXPECT_EQ(&pool->GetObject("Smoke", NewObject()), &smoke);
    EXPECT_EQ(look.tint.a, 1);
}

TEST_F(Effects, TheFeverBackgroundThrobsOnceBelowItsFloorAndNeverAboveFull) {
    const MaterialPtr rays = materials::Additive();
    NewObject().Add<FerverBgChange>(rays);
    float lowest = 1, highest = 0;
    // The extremes start at the opposite ends, 1 and 0, so that the first frame sets both of them.
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        lowest = std::min(lowest, rays->color.a);
        highest = std::max(highest, rays->color.a);
    }
    // Alpha runs from 0 to 1 and is scaled to bytes here; the lowest value is 48 / 255, about
    // 0.19, so the rays never vanish entirely.
    EXPECT_FLOAT_EQ(lowest * 255, 48);
    EXPECT_FLOAT_EQ(highest * 255, 255);
}

TEST_F(Effects, EndRoadPlatformsRunThroughTheRampFromItsSecondColourAndRoundAgain) {
    // Platforms 15 and 18 share a colour, 19 has the next one, and 20 is back at the colour of 0.
    // An error of one in the index would show at the step from 18 to 19 or from 19 to 20.
    const std::pair<int, std::uint32_t> platforms[] = {
        {0, 0x6892F9}, {15, 0x49FFA8}, {18, 0x49FFA8}, {19, 0x3DB1F2}, {20, 0x6892F9}};
    for (const auto& [index, color] : platforms)
        EXPECT_EQ(GameEndRoad::PlatformColor(index), Color::Hex(color)) << index;
}

}  // namespace
}  // namespace fivelane
