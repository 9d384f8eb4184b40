// What the items do when the car meets them, and how they come and go.

#include "core/tables/CarData.h"
#include "core/util/Strings.h"
#include "engine/Messages.h"
#include "run/RunTest.h"
#include "run/cameras/VirtualCameraManager.h"
#include "run/car/Car1.h"
#include "run/car/Steering.h"
#include "run/doors/SelectDoorManager.h"
#include "run/effects/ShowFireworks.h"
#include "run/looks/CarModel.h"
#include "run/looks/ItemLook.h"
#include "run/looks/SwitchCarColor.h"
#include "run/road/GameobjectPool.h"
#include "run/road/NoteItem.h"
#include "run/road/SpawSpline.h"
#include "run/road/SpawnNode.h"

namespace fivelane {
namespace {

using testing::ElementsAre;

class Items : public RunTest {
protected:
    static SelectDoorManager& Doors() { return SelectDoorManager::Instance(); }
};

// One run plays the rows one after another, so state carries over from case to case: the mileage
// is a running total, and points grow with the combo, 8 for the first note and 2 more for each
// note taken before it. A row that is put in, taken out or moved therefore shifts the numbers
// expected of the rows after it.
TEST_F(Items, EveryCodeDoesWhatItShould) {
    struct Case {
        std::array<int, 5> lanes;
        float x;
        int points, notes;
        float mileage;  // afterwards
        int shields = 0, coins = 0;
        bool swapsCar = false;
    };
    // The number doors use the 6 and the 2 that are given to each row below: 134 + 6 = 140 on the
    // left, 140 - 2 = 138 on the right, then 138 * 6 = 828 and 828 / 2 = 414. At x = 0.2 the car
    // stands in the third and fourth lanes at once, so it can take two notes, or lose two shields,
    // in one row.
    const std::vector<Case> cases{
        {{0, 0, 1101}, 0, 8, 1, 101},
        {{0, 0, 1102}, 0, 10, 1, 102},
        {{0, 0, 1103}, 0, 12, 1, 112},
        {{0, 0, 5001}, 0, 14, 1, 122},
        {{5002, 5002, 5002, 5002, 5002}, 0.2f, 16, 1, 132},  // once, though the car is in two lanes
        {{0, 0, 1101, 1101}, 0.2f, 18 + 20, 2, 134},
        {{5003, 5003, 5003, 5003, 5003}, 0, 0, 0, 134},
        {{0, 0, 1501}, 0, 50, 0, 134},
        {{1502, 1502}, 0, 0, 0, 134, 0, 2},
        {{0, 0, 1503}, 0, 50, 0, 134, 0, 1},
        {{1703, 0, 0, 1704}, -0.3f, 0, 0, 140},
        {{1703, 0, 0, 1704}, 0.6f, 0, 0, 138},
        {{1705, 0, 0, 1706}, -0.6f, 0, 0, 828},
        {{1705, 0, 0, 1706}, 0.3f, 0, 0, 414},
        {{0, 1706}, 0, 0, 0, 414},  // the middle lane's value is 0
        {{0, 0, 1702}, 0.6f, 0, 0, 414},
        {{1708, 0, 0, 1708}, 0.6f, 0, 0, 414},
        {{1707, 0, 0, 1707}, 0.6f, 0, 0, 414, 0, 0, true},
        {{0, 0, 1701}, 0, 0, 0, 414},  // the pair used both door cars up
        {{0, 0, 1301}, 0, 0, 0, 414},
        {{5005, 5005, 5005, 5005, 5005}, 0, 0, 0, 414},
        {{0, 0, 2601}, 0, 0, 0, 414},
        {{0, 0, 2602}, 0, 0, 0, 414},
        {{1202, 1204, 1201, 1205, 1203}, 0, 0, 0, 414, -1},
        {{1206, 1207, 1208, 1209}, 0.2f, 0, 0, 414, -2},
        {{0, 5004, 5004}, 0, 0, 0, 414, -1},
    };
    std::vector<Row> rows;
    // The size is read before the row is added, so case i falls due at i + 1 seconds. The second
    // between two rows lets the car land and straighten before the next check.
    for (const Case& each : cases)
        rows.push_back({1000 * static_cast<int>(rows.size() + 1), each.lanes, 6, 2, 600});
    LoadAndStart(Compose(rows, rows.back().time + 1000));
    // The obstacles at the end of the table cost 1 + 2 + 1 shields, so four last exactly; with
    // fewer, one of the hits would find no shield left.
    Player().ShieldNumber = 4;

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& expected = cases[i];
        SCOPED_TRACE(testing::PrintToString(expected.lanes));
        // This has to be a copy: the player's own counts change while the row is driven, and the
        // checks below compare the two.
        const Tally before = Player();
        const int carBefore = Doors().CarID;
        // The loop's last step stopped 0.7 s after the previous row, so the car changes lanes 0.3
        // s before this one falls due.
        PutCarAt(expected.x);
        DriveTo(rows[i].time / 1000.0 + 0.3);

        EXPECT_EQ(Player().score - before.score, expected.points);
        EXPECT_EQ(Player().getNodeCount - before.getNodeCount, expected.notes);
        EXPECT_EQ(Player().ShieldNumber - before.ShieldNumber, expected.shields);
        EXPECT_EQ(Player().GoldNumber - before.GoldNumber, expected.coins);
        EXPECT_EQ(Doors().MileInGame, expected.mileage);
        EXPECT_EQ(Doors().CarID != carBefore, expected.swapsCar);
        // 0.3 s after the row the car is still in the air or turned, so height and heading show
        // the effect. DeltaAngle gives the signed way round from 0, which makes a heading of 345
        // compare as -15.
        const int middle = expected.lanes[2];
        const Transform& car = Player().car->transform;
        EXPECT_NEAR(car.LocalPosition().y, middle == 1301 || middle == 5005 ? 0.6 : 0, 0.05);
        EXPECT_NEAR(DeltaAngle(0, car.LocalAngles().y), middle == 2601 ? -15 : middle == 2602 ? 15 : 0, 1);
        DriveTo(rows[i].time / 1000.0 + 0.7);
    }
    EXPECT_EQ(screens.misses, 0);
    EXPECT_EQ(screens.shieldFlashes, 4);
    EXPECT_THAT(screens.crowns, ElementsAre(0));
    EXPECT_NE(Doors().ColorOnUse, 0);
    EXPECT_TRUE(Reaches(WndName::gameOver));
    EXPECT_EQ(Doors().MileBet, 1.2f);
}

// A hook that runs on each frame remembers the tint of the colour door close to the car, and
// compares it with the car's colour as soon as that changes. In the end there must be as many
// changes as there are rows with a colour door, so a door that offered the worn colour again would
// fail the test.
TEST_F(Items, EveryColourDoorPaintsTheCarTheNewColourItShows) {
    // A song of the player's own has its car door before its colour door; these two shipped songs have a
    // car door and a colour door, and two colour doors.
    std::vector<Row> ownOrder;
    for (const int code : {1701, 1702, 1702, 1701, 1702})
        ownOrder.push_back({2000 * static_cast<int>(ownOrder.size() + 1), {0, 0, code}});
    for (SongLevelData* song : {&Compose(ownOrder, 12000), &Song(1020), &Song(1022)}) {
        SCOPED_TRACE(song->Name);
        screens = {};
        Load(*song);
        const auto rows = SpawnNode::Instance()->currentNoteDataArray;
        const auto doors = std::ranges::count_if(rows, [](const NoteData& row) { return row.Line3 == 1702; });
        // Without a colour door in the song, the comparison of changes and doors at the end would
        // hold for nothing.
        ASSERT_GT(doors, 0);

        int changes = 0, car = 0, color = 0;
        std::optional<Color> shown;  // by the colour door that the car comes up to
        onFrame = [&](double) {
            if (!PlayerController::Instance() || !Player().car) return;
            // Doors 2 units away or further are ignored, and the limit shrinks with each nearer
            // door, so the nearest one wins.
            float nearest = 2;
            for (const Object* door : OnRoad("1702")) {
                const float away =
                    glm::distance(door->transform.Position(), Player().car->transform.Position());
                if (door->ActiveInScene() && away < nearest)
                    std::tie(shown, nearest) = std::pair(door->Require<NoteItem>().Look().swatch->tint, away);
            }
            const int worn = Player().car->Require<SwitchCarColor>().ColorId();
            // Another car brings its own colour, which is no repainting. So a change counts only
            // while the car id stays the same; the first frame with a car differs from the initial
            // 0 and is merely recorded.
            if (car == Doors().CarID && worn != color) {
                ++changes;
                EXPECT_EQ(shown, PaintColor(worn)) << "at " << Player().timer;
                // An empty value equals no colour, so a later change fails unless a door has been
                // close again since this one.
                shown.reset();
            }
            std::tie(car, color) = std::pair(Doors().CarID, worn);
        };
        Start();
        Play();
        // The hook holds references to locals of this loop pass, so it must be gone before they
        // are.
        onFrame = {};
        EXPECT_EQ(screens.board, WndName::gameOver);
        EXPECT_EQ(changes, doors);
    }
}

// Drives each car of the table through the same six doors. The tint is read 0.4 s before a door
// and the car's colour 0.3 s after it, so what was shown is compared with what was given.
TEST_F(Items, EveryCarWearsTheColourThatTheColourDoorItPassesShows) {
    struct Door {
        int time;
        std::array<int, 5> lanes;
        float x;  // where the car passes it
    };
    // Then a car door, and a colour door for the car that it gives.
    const std::vector<Door> doors{{1000, {0, 0, 1702}, 0},
                                  {2000, {1708, 0, 0, 0, 1708}, -0.6f},
                                  {3000, {1708, 0, 0, 0, 1708}, 0.6f},
                                  {4000, {0, 0, 1702}, 0},
                                  {5000, {0, 0, 1701}, 0},
                                  {6000, {0, 0, 1702}, 0}};
    std::vector<Row> rows;
    for (const Door& door : doors) rows.push_back({door.time, door.lanes});
    SongLevelData& song = Compose(rows, 8000);
    const auto colorsOf = [](int carId) {
        return ParseIntList(CarDataManager::Instance().GetItem(carId)->Color, ',');
    };
    // Finds the item that the car will pass. A 1708 row has two, on the left and on the right, and
    // the one nearer to the car counts; the row time keeps out doors of other rows that are
    // already on the road.
    const auto doorAhead = [](const Door& door) {
        const auto away = [](const Object* item) {
            const Object& body = item->Require<NoteItem>().Look().GetObject();
            return glm::distance(body.transform.Position(), Player().car->transform.Position());
        };
        const Object* ahead = nullptr;
        for (const Object* placed : OnRoad(door.lanes[2] ? "1702" : "1708")) {
            const bool ofTheDoor =
                placed->ActiveInScene() && placed->Require<NoteItem>().RowTime() == door.time;
            if (ofTheDoor && (!ahead || away(placed) < away(ahead))) ahead = placed;
        }
        return ahead;
    };
    for (const CarData* car : CarDataManager::Instance().GetAllItem()) {
        SCOPED_TRACE(car->Name);
        Load(song);
        ASSERT_TRUE(Player().PlaceCar(car->CarId, colorsOf(car->CarId).front()));
        Start();
        int worn = colorsOf(car->CarId).front();
        for (const Door& door : doors) {
            DriveTo(door.time / 1000.0 - 0.4);
            PutCarAt(door.x);
            // A car door shows no colour to compare. The new car's colour is only noted, as the
            // starting point for the colour door that follows.
            if (door.lanes[2] == 1701) {
                DriveTo(door.time / 1000.0 + 0.3);
                ASSERT_NE(Doors().CarID, car->CarId);
                worn = Player().car->Require<SwitchCarColor>().ColorId();
                continue;
            }
            const Object* ahead = doorAhead(door);
            ASSERT_TRUE(ahead) << door.time;
            const Color shown = ahead->Require<NoteItem>().Look().swatch->tint;
            DriveTo(door.time / 1000.0 + 0.3);
            // The exchange stores the new colour and hands back the old one in a single step, so
            // worn is up to date for the next door.
            const int before = std::exchange(worn, Player().car->Require<SwitchCarColor>().ColorId());
            // Looked up by the current car id, because after the car door the colours are no
            // longer those of the car under test.
            const std::vector<int> colors = colorsOf(Doors().CarID);
            EXPECT_EQ(PaintColor(worn), shown) << "the door at " << door.time;
            EXPECT_TRUE(std::ranges::count(colors, worn)) << worn;
            // A car with a single colour has nothing to change to and keeps it; with two or more,
            // the door must bring a different one.
            EXPECT_EQ(worn != before, colors.size() > 1) << "the door at " << door.time;
        }
    }
}

// The car stays in the middle lane. It takes the note at 500, leaves the one at 1000 (first miss),
// takes the box at 1500 although a note stands beside it, and leaves the box at 2000 (second
// miss). A miss also ends the combo and takes one off the fever gauge, here from 1 to 0.
TEST_F(Items, NotesAndBoxesThatAreLeftStandingAreMisses) {
    LoadAndStart(
        Compose({{500, {0, 0, 1101}}, {1000, {1101}}, {1500, {1101, 0, 1102}}, {2000, {1102}}}, 4000));
    DriveTo(1.2);
    EXPECT_EQ(screens.misses, 1);
    EXPECT_EQ(Player().currentFeverNum, 0);
    DriveTo(1.9);
    EXPECT_EQ(screens.misses, 1) << "a box that is taken saves its row, and is not missed afterwards";
    EXPECT_EQ(Player().currentCombe, 1);
    DriveTo(2.5);
    EXPECT_EQ(screens.misses, 2);
    EXPECT_EQ(Player().currentCombe, 0);
}

// Both rows have a note on the far left that the car does not reach, and an obstacle in the middle
// that costs a shield. After the 5004 row there is no miss; after the 1201 row there is one.
TEST_F(Items, AShieldedWallLeavesItsRowsNoteAMissButACrashBlockDoesNot) {
    LoadAndStart(Compose({{500, {1101, 0, 5004}}, {1000, {1101, 0, 1201}}}, 3000));
    Player().ShieldNumber = 2;
    DriveTo(0.7);
    EXPECT_EQ(screens.misses, 0);
    DriveTo(1.2);
    EXPECT_EQ(screens.misses, 1);
}

// All five pauses come before the row at 1000 falls due. Exactly one wall afterwards means that
// resuming neither removed nor doubled it, and the box must still be there to be taken.
TEST_F(Items, WhatIsAheadStaysOnTheRoadThroughManyPauses) {
    LoadAndStart(Compose({{1000, {1201, 0, 1102}}}, 3000));
    for (int pause = 0; pause < 5; ++pause) {
        DriveTo(0.1 * pause);
        Game().OnClickSetPause();
        Resume();
    }
    EXPECT_EQ(OnRoad("1201").size(), 1u);
    DriveTo(1.2);
    EXPECT_EQ(Player().getNodeCount, 1);
}

TEST_F(Items, ADoorGivesTheCarItShowsAlsoWhenAReviveRemovedAnEarlierDoor) {
    LoadAndStart(Compose({{1000, {0, 0, 1701}}}, 3000));
    DriveTo(0);
    Player().ClearRoadAhead();
    // The name is read before the change, so that the expectation does not come from its result.
    const std::string shown = Doors().GetTexture();
    Doors().ChangeCarOnUse(0, false);
    EXPECT_EQ(Player().car->name, shown);
}

// The second note scores 10, not 8: the combo moves on between rows even when they are handled
// together, in the order of their times.
TEST_F(Items, RowsThatFallDueInOneFrameAllCount) {
    LoadAndStart(Compose({{1001, {0, 0, 1102}}, {1002, {0, 0, 1101}}, {1003, {1201}}}, 3000));
    DriveTo(2);
    EXPECT_THAT(screens.points, ElementsAre(8, 10));
    EXPECT_TRUE(OnRoad("1101").empty());
}

TEST_F(Items, FeverLastsSevenSecondsAndStartsItsGaugeAgain) {
    std::vector<Row> rows;
    for (int time = 100; time <= 13000; time += 100) rows.push_back({time, {0, 0, 1101}});
    LoadAndStart(Compose(rows, 14000));
    for (const auto& [time, fever] : {std::pair{4.95, false}, {5.05, true}, {11.95, true}, {12.05, false}}) {
        DriveTo(time);
        EXPECT_EQ(screens.fever, fever) << time;
    }
    EXPECT_LE(Player().currentFeverNum, 2);
}

TEST_F(Items, AnItemIsPooledOnceAndAnOldRecycleDoesNotTakeItOffTheRoad) {
    // The first box is taken, and is due back in the pool 1.5 s later.
    LoadAndStart(Compose({{1000, {0, 0, 1102}}, {4300, {0, 0, 1102}}, {4400, {0, 0, 1102}}}, 6000));
    DriveTo(1.1);
    Object& box = *OnRoad("1102").at(0);
    // The box goes back by hand, twice, before its own return is due. Twelve different objects
    // from the pool then show that it was not stored twice.
    GameobjectPool& pool = *GameobjectPool::Instance();
    pool.RecycleObject(box);
    pool.RecycleObject(box);
    std::set<Object*> copies;
    for (int i = 0; i < 12; ++i) copies.insert(&pool.GetObject("1102", NewObject()));
    EXPECT_EQ(copies.size(), 12u);
    EXPECT_TRUE(copies.contains(&box));

    // By now the box's first return, due at about 2.5 s, has passed. The box has been handed out
    // anew since then and must stay active; the two boxes counted on the road belong to the rows
    // at 4300 and 4400.
    DriveTo(4);
    EXPECT_TRUE(box.Active());
    EXPECT_EQ(OnRoad("1102").size(), 2u);
    for (Object* copy : copies) pool.RecycleObject(*copy);
}

TEST_F(Items, AfterACarDoorTheCamerasLookAtTheNewCar) {
    LoadAndStart(Compose({{1000, {0, 0, 1701}}}, 8000));
    DriveTo(4);  // the old car was removed 2 s after the door
    // Makes sure that the door did replace the starting car; otherwise the cameras would pass by
    // still looking at the old one.
    ASSERT_NE(Doors().CarID, 3001);
    for (const auto& camera : VirtualCameraManager::Instance()->FollowCameras)
        EXPECT_EQ(camera->lookAt.Get(), Player().car.Get());
}

// The first run is played to its end so that anything it left behind would show in the second.
// There the starting car and the two from the doors must be three different ones.
TEST_F(Items, EachRunHasItsOwnDoorCars) {
    LoadAndStart(Compose({{500, {0, 0, 1101}}}, 1000));
    ASSERT_TRUE(Reaches(WndName::gameOver, 20));

    LoadAndStart(Compose({{500, {0, 0, 1701}}, {1000, {0, 0, 1701}}}, 5000));
    std::set<int> cars{Doors().CarID};
    for (const double time : {0.7, 1.2}) {
        DriveTo(time);
        cars.insert(Doors().CarID);
    }
    EXPECT_EQ(cars.size(), 3u);
    EXPECT_TRUE(Reaches(WndName::gameOver, 20));
}

// The car stays in the middle, away from the crowns and gold packs, and gets them all the same.
// The three packs are gone by 2 s, including the two whose row falls due only at 2.5 s.
TEST_F(Items, AWonCrownsTrailArrivesAndGoldPacksFlyIntoTheCar) {
    int arrivals = 0;
    Messages::Listen(NewObject(), "LevelStarActive", "Level", [&](const Message&) { ++arrivals; });
    LoadAndStart(
        Compose({{500, {1501}}, {600, {0, 0, 0, 0, 1501}}, {1000, {1502}}, {2500, {1502, 1502}}}, 5000));
    EXPECT_EQ(screens.cupTime, "500,600");
    DriveTo(0.9);
    EXPECT_EQ(OnRoad("1502").size(), 3u);
    DriveTo(2);
    EXPECT_TRUE(OnRoad("1502").empty());
    EXPECT_EQ(Player().GoldNumber, 3);
    DriveTo(3);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(Items, TheFinishArchBurstsUpBothPostsAsTheCarComesUpToIt) {
    LoadAndStart(Compose({{500, {0, 0, 1101}}}, 2000));
    const ShowFlog& arch = OnRoad("Flag").at(0)->Require<ShowFlog>();
    // Counts the bursts in which at least one particle system of the whole tree is playing, since
    // the root itself need not be.
    const auto bursting = [&](const std::vector<Ref<ParticleSystem>>& side) {
        return std::ranges::count_if(side, [](const Ref<ParticleSystem>& burst) {
            const auto systems = burst->GetObject().GetAllInTree<ParticleSystem>();
            return std::ranges::any_of(systems, [](const ParticleSystem* each) { return each->IsPlaying(); });
        });
    };
    ASSERT_EQ(arch.left.size(), arch.right.size());
    DriveTo(1.4);
    EXPECT_EQ(bursting(arch.left) + bursting(arch.right), 0);
    DriveTo(1.9);
    // std::ssize is signed, like the result of count_if, so the two compare without a sign
    // mismatch.
    EXPECT_EQ(bursting(arch.left), std::ssize(arch.left));
    EXPECT_EQ(bursting(arch.right), std::ssize(arch.right));
}

// The chart mixes strange codes, a row far behind the song's end and lists of unequal length. Of
// the two notes in the car's lane only the one at 5500 counts, because 8500 lies after the end at
// 8000.
TEST_F(Items, AnOddChartStillPlaysToItsEnd) {
    LoadAndStart(
        Compose({{500, {9999, 17, 4, -5, 1601}}, {5500, {0, 0, 1101}}, {8500, {0, 0, 1101}}, {90000, {1101}}},
                8000, "1000,3500,30000", "900"));
    EXPECT_TRUE(Reaches(WndName::gameOver, 20));
    EXPECT_EQ(Player().getNodeCount, 1);
}

}  // namespace
}  // namespace fivelane
