/*
 * Runs the developers' aids inside a test canvas and checks what they show, move or log. Most of
 * the tests add a component to a new object, let simulated time pass with Wait or Step, and then
 * read the result from the scene. Autoplay's choice of lane is a plain function and is tested from
 * a table without a scene.
 */
#include "devtools/aids/CarAids.h"
#include "devtools/aids/FrameRate.h"
#include "devtools/aids/PoolBenchmark.h"
#include "devtools/aids/SceneAids.h"
#include "devtools/run/AutoDrive.h"
#include "engine/canvas/Text.h"
#include "engine/render/Renderer.h"
#include "run/road/GameobjectPool.h"
#include "support/CanvasTest.h"
#include "support/LogCapture.h"

namespace fivelane {
namespace {

using testing::HasSubstr;

// Lanes count from 0. In the first row 1101 stands in lanes 1 and 4, and the car goes to 1
// although it is already in 4. With no target it keeps a clear lane, as in the fourth row, or
// leaves a blocked one: from 3 to 2 in the sixth. If all five are blocked the answer is NoLane.
TEST(Autoplay, HeadsForTheFirstTargetAndElseKeepsClearOfObstacles) {
    const struct {
        std::array<int, 5> codes;
        int from, lane;
    } cases[]{
        {{0, 1101, 0, 0, 1101}, 4, 1},       {{0, 0, 0, 1703, 0}, 0, 3},
        {{0, 0, 0, 0, 1201}, NoLane, 3},     {{0, 0, 1301, 1601, 0}, 0, 0},
        {{0, 1201, 1201, 1201, 0}, 1, 4},    {{0, 0, 0, 1201, 1201}, 3, 2},
        {{5004, 1202, 1203, 1101, 0}, 0, 3}, {{1201, 1201, 1201, 1201, 1201}, 2, NoLane},
    };
    for (const auto& [codes, from, lane] : cases) {
        const NoteData row{
            .Line1 = codes[0], .Line2 = codes[1], .Line3 = codes[2], .Line4 = codes[3], .Line5 = codes[4]};
        EXPECT_EQ(getOneLine(row, from), lane) << testing::PrintToString(codes);
    }
}

using Aids = CanvasTest;

TEST_F(Aids, TheFrameRateIsCountedOverASecondOfRealTime) {
    Object& readout = AddRect(Root(), {400, 400}).GetObject();
    const Text& text = readout.Add<Text>();
    readout.Add<DebugFps>();
    // Game time stands still from here, so a readout that counted scaled time could not reach 60.
    Time::SetScale(0);
    Wait(5);
    EXPECT_THAT(text.GetText(), testing::MatchesRegex("FPS: 60.0\nCOUNTED FPS: 6[01]\nAVERAGE FPS: 60.0\n"
                                                      "MIN FPS: 60.0\nMAX FPS: 60.0\nmaxUpdTime = 16.7"));
    // Rounding to two decimals carries through all the digits before the thousands are grouped.
    EXPECT_EQ(FrameRateManager::Format(1999.999f), "2,000.00");
}

TEST_F(Aids, ADelayedObjectComesBackAndThenScrollsItsTexture) {
    Object& object = NewObject();
    const MaterialPtr material = object.Add<MeshRenderer>(nullptr, materials::Unlit()).material;
    object.Add<Delay>();
    object.Add<uvAnimation>();
    Wait(0.9);
    EXPECT_FALSE(object.Active());
    Wait(1.1);
    EXPECT_NEAR(material->uvOffset.x, 1, 0.05);
}

TEST_F(Aids, ALineTurnsByItsSegmentsWholeAngleAtEachPoint) {
    auto& line = NewObject().Add<DrawLine1>();
    line.Segments = {{.StartTime = 1, .EndTime = 6, .StartAngle = 0, .EndAngle = 90}};
    // The points are built from Segments here, so the segments must be set first.
    line.Refresh();
    ASSERT_EQ(line.computer.Points().size(), 5u);
    EXPECT_LT(glm::distance(line.computer.Points()[3], Vec3{-2, 0, 60}), 1e-3);
}

TEST_F(Aids, OnlySixCarsTakeTurns) {
    auto& switcher = NewObject().Add<switchCar>();
    switcher.switchButton = NewObject().Add<Button>();
    for (int car = 0; car < 7; ++car)
        switcher.cars.emplace_back(switcher.GetObject().AddChild("Car", car == 0));
    Step();
    for (int press = 1; press <= 7; ++press) {
        switcher.switchButton->onClick.Raise();
        // The sixth press gives 6 % 6 = 0, back to the first car, and the seventh gives 1. The car
        // at index 6 therefore stays hidden throughout.
        for (int car = 0; car < 7; ++car) EXPECT_EQ(switcher.cars[car]->Active(), car == press % 6);
    }
}

TEST_F(Aids, ThePoolBenchmarkTimesBothWaysAndLeavesNothingOut) {
    int made = 0;
    Templates::Register("SpawnItem/Box", [&made](Object&) { ++made; });
    NewObject().Add<GameobjectPool>();
    const LogCapture log;
    auto& benchmark = NewObject().Add<GameManager_GiveUp>("Box");
    // 500 frames at 60 a second take 8.33 s, so 11 s is enough for a run to end and write its
    // line.
    Wait(11);
    EXPECT_THAT(log.Text(), HasSubstr("使用对象池500帧使用秒数:8.33"));
    // Reads the pooled run's count and sets it back to zero, so that the 500 below belongs to the
    // second run alone.
    EXPECT_LT(std::exchange(made, 0), 130);
    benchmark.TestOfNotOP();
    Wait(11);
    EXPECT_THAT(log.Text(), HasSubstr("无对象池500帧使用秒数:8.33"));
    EXPECT_EQ(made, 500);
    EXPECT_EQ(benchmark.GetObject().ChildCount(), 0);
}

}  // namespace
}  // namespace fivelane
