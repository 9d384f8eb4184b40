// The run's rules that need no scene.

#include <gmock/gmock.h>

#include "core/tables/CarData.h"
#include "run/car/Judging.h"
#include "run/car/Tally.h"
#include "run/doors/Mileage.h"
#include "run/level/ChartCount.h"
#include "run/road/RoadLayout.h"
#include "run/road/RowPlacement.h"

namespace fivelane {
namespace {

using testing::ElementsAre;

// Lanes run from left to right, and those left out of the list are 0, which means an empty cell.
NoteData RowOf(std::array<int, 5> lanes, int time = 0) {
    return {.StartTime = time,
            .Line1 = lanes[0],
            .Line2 = lanes[1],
            .Line3 = lanes[2],
            .Line4 = lanes[3],
            .Line5 = lanes[4]};
}

// Bit 0 is the leftmost lane. At -0.45 the car is in the first two lanes, at -0.4 only in the
// second.
TEST(Judging, LaneWindowsOverlap) {
    const std::pair<float, unsigned> cases[] = {{-0.65f, 0b00001}, {-0.45f, 0b00011}, {-0.4f, 0b00010},
                                                {0, 0b00100},      {0.2f, 0b01100},   {0.65f, 0b10000}};
    for (const auto& [x, lanes] : cases) EXPECT_EQ(LanesAt(x), LaneSet(lanes)) << x;
}

// Doors of a pair also cover the lane to their right: 1703 in the first lane is met in the second
// too. A middle door covers the second to fifth lanes and hides the 9999 there, but leaves the
// first lane's note alone. Gold (1502) is met in no lane, since it is not collected by touching
// it.
TEST(Judging, DoorsReachIntoTheirNeighbouringLanes) {
    const std::pair<std::array<int, 5>, std::array<int, 5>> cases[] = {
        {{1703, 0, 0, 1706, 0}, {1703, 1703, 0, 1706, 1706}},
        {{0, 1707, 0, 0, 0}, {0, 1707, 1707, 0, 0}},
        {{1101, 9999, 1701, 0, 0}, {1101, 1701, 1701, 1701, 1701}},
        {{1101, 0, 1502, 9999, 1208}, {1101, 0, 0, 0, 1208}},
    };
    for (const auto& [cells, met] : cases)
        for (int lane = 0; lane < LaneCount; ++lane)
            EXPECT_EQ(ItemMet(RowOf(cells), lane), met[lane]) << cells[0] << lane;
}

// A lead of up to 0.05 either way is left alone. Beyond that a positive lead slows the run to 0.9,
// and a negative one speeds it up in steps, with -0.5 still at 1.2.
TEST(Judging, TheTimeScaleChasesTheSong) {
    const std::pair<float, float> cases[] = {{0.05f, 1},    {-0.05f, 1},   {0.06f, 0.9f}, {-0.1f, 1.1f},
                                             {-0.2f, 1.2f}, {-0.5f, 1.2f}, {-0.51f, 1.3f}};
    for (const auto& [lead, scale] : cases) EXPECT_EQ(SyncTimeScale(lead), scale) << lead;
}

// Each note is scored before the combo moves on, so points[5] is 8 + 5 * 2 = 18. The bonus stops
// at 38, which the twentieth note reaches: 8 + 38 = 46, and the next one gets no more.
TEST(Tally, TheComboBonusGrowsToALimitAndFiftyNotesBringFever) {
    Tally tally;
    std::vector<int> points;
    do {
        points.push_back(tally.Score(8, true));
        tally.Combe();
    } while (!tally.FillFever());
    EXPECT_THAT((std::array{points[0], points[5], points[19], points[20]}), ElementsAre(8, 18, 46, 46));
    EXPECT_EQ(tally.getNodeCount, 50);

    // Each break takes one off the gauge, 3 to 1 after two, while the longest combo is kept.
    tally.currentFeverNum = 3;
    tally.BreakCombo();
    tally.BreakCombo();
    EXPECT_EQ(tally.currentFeverNum, 1);
    EXPECT_EQ(tally.currentCombe, 0);
    EXPECT_EQ(tally.maxCombe, 50);
}

// Setting the same skill twice must not add up: 10% of 1005 is 100.5, which gives 1105 once the
// fraction is dropped. Shields lose their fraction as well, so 1.9 gives one.
TEST(Tally, ACarsSkillCountsOnce) {
    Tally tally;
    tally.score = 1005;
    for (int again = 0; again < 2; ++again)
        tally.SetCarProperty({.SkillType = CarData::ScoreSkill, .SkillNum = 0.1f});
    tally.CalcFreshFinalyScore();
    EXPECT_EQ(tally.score, 1105);

    Tally shielded;
    shielded.SetCarProperty({.SkillType = CarData::ShieldSkill, .SkillNum = 1.9f});
    EXPECT_EQ(shielded.ShieldNumber, 1);
}

// Subtraction stops at 0, and division by 0 leaves the mileage as it was. A threshold counts as
// reached when it is met exactly, so 100 reaches the first and 999 only two.
TEST(Mileage, StaysFiniteAndNeverGoesBelowZero) {
    using enum MileOperation;
    EXPECT_EQ(ChangedMileage(450, Subtract, 500), 0);
    EXPECT_EQ(ChangedMileage(225, Divide, 2), 112.5f);
    EXPECT_EQ(ChangedMileage(150, Divide, 0), 150);
    EXPECT_THAT((std::array{MileageText(112.5f), MileageText(1000), MileageText(1240), MileageText(1260)}),
                ElementsAre("112.5", "1.0k", "1.2k", "1.3k"));
    EXPECT_EQ(DoorText(Divide, 2500, false), "÷2.5k");
    EXPECT_EQ(DoorText(Add, 800, true), "+ $800");

    constexpr std::array thresholds{100, 500, 1000};
    for (const auto& [mileage, reached] : {std::pair{50.f, 0}, {100.f, 1}, {999.f, 2}, {1000.f, 3}})
        EXPECT_EQ(ThresholdsReached(mileage, thresholds), reached);
}

// With five colours, the worn one, those handed out and also the last one are left out. These
// limits give way when nothing would remain: with two colours and 1 worn, the last is offered
// after all, and a sole colour is offered even though it is worn and handed out.
TEST(Mileage, AColourDoorOffersAColourOtherThanTheOneWornAndAlwaysHasOne) {
    constexpr std::array first{1};
    EXPECT_THAT(DoorColorCandidates({.colorCount = 5, .wornColor = 3, .handedOut = first}),
                ElementsAre(2, 4));
    EXPECT_THAT(DoorColorCandidates({.colorCount = 5, .wornColor = 4}), ElementsAre(1, 2, 3));
    EXPECT_THAT(DoorColorCandidates({.colorCount = 1, .wornColor = 1, .handedOut = first}), ElementsAre(1));
    EXPECT_THAT(DoorColorCandidates({.colorCount = 2, .wornColor = 1}), ElementsAre(2));
    EXPECT_THAT(DoorColorCandidates({.colorCount = 1, .wornColor = 1}), ElementsAre(1));
}

// The first row counts as a note row, so its gold is ignored; the second counts as gold, so its
// trophy is ignored. That leaves 2 + 1 gold packs, the first at 2000, and trophies at 5000 and
// 9000 only. A lone 1103 adds to none of the counts.
TEST(ChartCount, ARowCountsAsTheFirstKindItHolds) {
    const std::array rows{RowOf({1101, 1102, 1502}, 1000),
                          RowOf({1502, 1502, 1501}, 2000),
                          RowOf({1502}, 3000),
                          RowOf({1501}, 5000),
                          RowOf({1103}, 6000),
                          RowOf({0, 1501}, 9000)};
    const ChartCount count = CountChart(rows);
    EXPECT_EQ(count.noteRows, 1);
    EXPECT_EQ(count.goldPacks, 3);
    EXPECT_EQ(count.firstGoldTime, 2000);
    EXPECT_THAT(count.trophyTimes, ElementsAre(5000, 9000));
}

// Lanes are 0.325 apart, and an item two lanes wide stands between them: 5004 from the second lane
// is at (-0.325 + 0) / 2 = -0.1625, and its repeated cells add nothing. A 5002 that does not start
// in the first lane is not placed at all, and neither is the note behind a 2601.
TEST(RowPlacement, WideItemsArePlacedOnceAndStrangeCellsNotAtAll) {
    const std::pair<std::array<int, 5>, std::vector<float>> cases[] = {
        {{5002, 5002, 5002, 5002, 5002}, {0}},  {{0, 0, 0, 5002, 0}, {}},
        {{0, 5004, 5004, 5004, 0}, {-0.1625f}}, {{1703, 0, 0, 1706, 0}, {-0.4875f, 0.4875f}},
        {{1101, 2601, 1101, 0, 0}, {-0.65f}},   {{9999, -1, 4, 1200, 1209}, {0.65f}},
    };
    for (const auto& [cells, expected] : cases) {
        std::vector<float> xs;
        for (const Placement& placement : PlacementsOf(RowOf(cells))) xs.push_back(placement.position.x);
        EXPECT_THAT(xs, testing::Pointwise(testing::FloatNear(1e-5f), expected)) << cells[1];
    }
    EXPECT_EQ(PlacementsOf(RowOf({2601, 2602}), true).size(), 1u);
}

// The note stays at the raised height of 0.6 and has no height to drop to, while the wall gets
// 0.15 as its target.
TEST(RowPlacement, ARaisedRowKeepsItsNotesUpButDropsItsWalls) {
    NoteData row = RowOf({1101, 1205});
    row.LineY = 1;
    const auto placed = PlacementsOf(row);
    EXPECT_EQ(placed[0].position.y, 0.6f);
    EXPECT_FALSE(placed[0].dropsTo);
    EXPECT_EQ(placed[1].dropsTo, 0.15f);
    EXPECT_EQ(SweepOf(placed[1].obstacleType).offset, 0.65f);
    EXPECT_EQ(SweepOf(placed[1].obstacleType).legs, 4);
}

// The fixed seed makes the random road the same each time a test runs.
Road RoadFor(const SongTiming& timing, float speed, std::uint64_t seed = 1) {
    RandomSource random(seed);
    return LayRoad(MakeRoadCatalogue(), {timing, speed, 10}, random);
}

// Each flight is taken off the stretch after its jump, and the first stretch has 2 s extra before
// the song. At speed 10 that gives (10 + 2) * 10 = 120, (10 - 1) * 10 = 90, (13 - 2) * 10 = 110
// and (12 - 1.5) * 10 = 105. Likewise, driving time at 23 s is 23 + 2 - 1 - 2 = 22.
TEST(Road, EachStretchIsAsLongAsItsShareOfTheSong) {
    const auto timing = SongTiming::Parse(45000, "10000,20000,33000", "1000,2000,1500");
    const Road road = RoadFor(timing, 10);
    ASSERT_EQ(road.stretches.size(), 4u);
    const float lengths[] = {120, 90, 110, 105};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(road.stretches[i].finish, lengths[i], 0.03) << i;
    // A row behind several jumps has all their flights taken off, however few rows came between.
    EXPECT_FLOAT_EQ(timing.DrivingTime(23), 22);
}

// Jumps at 0, unreadable entries and jumps after the song's end make no stretch, and a missing
// flight length does not drop its jump. Whatever is kept, the stretches together must be as long
// as the driving time of the whole song.
TEST(Road, OddJumpListsStillGiveARoadThatCanBeDriven) {
    const std::tuple<const char*, const char*, std::size_t> cases[] = {{"0", "0", 0},
                                                                       {"", "", 0},
                                                                       {"5000,9000,14000", "800", 3},
                                                                       {"5000,6200", "1000,0", 2},
                                                                       {"9000,5000,x,40000", "1000", 1}};
    for (const auto& [jumps, flights, kept] : cases) {
        const auto timing = SongTiming::Parse(20000, jumps, flights);
        const Road road = RoadFor(timing, 14);
        ASSERT_EQ(road.stretches.size(), kept + 1) << jumps;
        float length = 0;
        for (const Stretch& stretch : road.stretches) length += stretch.finish;
        EXPECT_NEAR(length, timing.DrivingTime(20) * 14, 0.05) << jumps;
    }
}

TEST(Road, AdvancesAlongXAndKeepsTheNextTwoSecondsInView) {
    const auto timing = SongTiming::Parse(300000, "60000,150000", "1200,1200");
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        for (const Stretch& stretch : RoadFor(timing, 22, seed).stretches) {
            // 44 is two seconds at speed 22. The loop ends that far before the finish, so the
            // point looked at still lies on the stretch.
            for (float distance = 0; distance + 44 < stretch.finish; distance += 3) {
                const Pose car = stretch.line->At(distance);
                // The cosine of 20 degrees is about 0.94, so the road never turns or climbs
                // further than that from the x axis.
                ASSERT_GT((car.rotation * axis::Forward).x, 0.94f);
                ASSERT_THAT(car.position.y,
                            testing::AllOf(testing::Gt(-0.1f), testing::Lt(RoadMaxHeight + 0.1f)));
                // The usual camera stands 4.7 behind the car, and sees 0.15 aside for each unit ahead.
                const Vec3 ahead =
                    glm::inverse(car.rotation) * (stretch.line->At(distance + 44).position - car.position);
                ASSERT_LT(std::abs(ahead.x), 0.15f * (ahead.z + 4.7f)) << distance;
            }
        }
    }
}

}  // namespace
}  // namespace fivelane
