/*
 * Places chart items, song markers and passing scenery on the laid road, using pooled objects.
 * While the game is playing, each frame takes the rows that have come due, turns their song time
 * into driving time and then into a distance, and places their items at that road point.
 * `rowsPlaced` remembers how far the chart has been used. SpawSpline must have laid its road
 * before anything is placed, because distances and poses are looked up there.
 */
#include "run/road/SpawnNode.h"

#include "core/framework/DeveloperBuild.h"
#include "core/tables/ItemCodes.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "run/car/Lanes.h"
#include "run/car/PlayerController.h"
#include "run/doors/SelectDoorManager.h"
#include "run/effects/RunTemplates.h"
#include "run/effects/ShowFireworks.h"
#include "run/level/GameManager.h"
#include "run/road/GameobjectPool.h"
#include "run/road/NoteItem.h"
#include "run/road/SpawSpline.h"

namespace fivelane {
namespace {

/// The run time, in milliseconds, from which the next item placed may be a drift.
constexpr double jumpTime = 53520;
/// A row whose middle cell holds this stands `EarlyRowShift` before its time.
constexpr int EarlyRowMark = 4;
constexpr float EarlyRowShift = 3;
constexpr float SceneryLead = 7;  // seconds

// Driving seconds times this give road distance. The road's length was worked out from the
// follower's speed as well, so a different speed here would shift items away from their moments in
// the song.
float Speed() { return PlayerController::Instance()->sf->followSpeed; }

// Gives nothing, with a warning in the log, when the road has no place at this distance; callers
// then skip what they were about to place.
std::optional<Pose> RoadPoint(float distance) {
    const Road& road = SpawSpline::Instance()->GetRoad();
    if (const auto place = road.selectSpline(distance)) return road.At(*place);
    Log::Warning("路程长度不够咯");
    return std::nullopt;
}

float SceneryDrivingTime() { return static_cast<float>(PlayerController::Instance()->timer) + SceneryLead; }

void Recycle(const Ref<Object>& marker) {
    if (marker) GameobjectPool::Instance()->RecycleObject(*marker);
}

}  // namespace

void SpawnNode::OnStart() {
    using namespace item;
    // Set before the preloading below, which uses it for both the pool names and the counts.
    moneyChannel = GameManager::IsMoneyChannel();
    developerKeys = CurrentDeveloperBuild() != DeveloperBuild::Release;
    GameobjectPool& pool = *GameobjectPool::Instance();
    const std::pair<int, int> items[] = {{Note, moneyChannel ? 15 : 8},
                                         {Wall, moneyChannel ? 15 : 10},
                                         {MoneyNote, 15},
                                         {BoxNote, 8},
                                         {JumpPad, 5},
                                         {Trophy, 1},
                                         {GoldPack, 10},
                                         {MovingWall, 10},
                                         {CarDoor, 5},
                                         {ColorDoor, 5},
                                         {PlusDoor, 5},
                                         {MinusDoor, 5}};
    for (const auto& [code, count] : items)
        pool.Preload(std::to_string(ShownAs(code, moneyChannel)), count + 1);
    const std::pair<std::string_view, int> effects[] = {
        {pooled::HitBurst, 3}, {pooled::RoadStreak, 6}, {pooled::SideFlare, 6}, {pooled::CrownTrail, 1}};
    for (const auto& [name, count] : effects) pool.Preload(name, count);
}

void SpawnNode::OnFrame() {
    GameManager& game = GameManager::Instance();
    if (game.IsPlaying) spawnItem();
    if (game.IsPlaying && game.isAutoDrive) game.autoDriveFrame.Raise();
    if (developerKeys && Input::KeyPressed(Key::P)) {
        constexpr float testNumber = 50;
        if (const auto place = SpawSpline::Instance()->GetRoad().selectSpline(testNumber))
            Log::Info("{} into stretch {}", place->distance, place->stretch);
    }
}

void SpawnNode::spawnItem() {
    // The timer runs `LeadIn` ahead of song time. A row at 5000 ms is placed once the timer shows
    // 4 s, and is reached when it shows 7 s, which makes the three seconds of warning.
    const double horizon = PlayerController::Instance()->timer * 1000 + PlacingLead;
    // Stops at the first row that is not due, so the chart must be in time order: an early row
    // behind a late one would wait for it. Several rows may be placed in one frame.
    while (rowsPlaced < currentNoteDataArray.size() && currentNoteDataArray[rowsPlaced].StartTime <= horizon)
        createItem(currentNoteDataArray[rowsPlaced++]);
}

void SpawnNode::createItem(const NoteData& row) {
    const float drivingTime =
        SpawSpline::Instance()->Timing().DrivingTime(static_cast<float>(row.StartTime) / 1000);
    // At a speed of 10, a row at 8 s with no jump before it stands at (2 + 8) * 10 = 100, or at 97
    // if its middle cell holds the mark.
    const auto point = RoadPoint(drivingTime * Speed() - (row.Line3 == EarlyRowMark ? EarlyRowShift : 0));
    // A row from the chart that finds no road point is not tried again, since `rowsPlaced` has
    // already moved past it.
    if (!point) return;
    // Compared with the run's timer rather than the row's own time. The value is fixed for the
    // whole row, so clearing `firstJump` in the loop does not affect the row's other items.
    const bool isJump = firstJump && PlayerController::Instance()->timer * 1000 >= jumpTime;
    for (const Placement& placement : PlacementsOf(row, isJump)) {
        SpawnBall(placement, row, *point);
        // Cleared by an item really placed, so a row that yields none leaves the chance to the
        // next row.
        if (isJump) firstJump = false;
    }
}

void SpawnNode::SpawnBall(const Placement& placement, const NoteData& row, const Pose& roadPoint) {
    const int code = placement.code;
    // The name must be built just as in OnStart's preloading, or the preloaded objects would not
    // be the ones asked for.
    const std::string name = std::to_string(item::ShownAs(code, moneyChannel));
    auto& placed = GameobjectPool::Instance()->GetObject(name, *noteContent, roadPoint).Require<NoteItem>();
    placed.Place(placement, row.StartTime);

    ItemLook& look = placed.Look();
    SelectDoorManager& doors = SelectDoorManager::Instance();
    if (code == item::Trophy) {
        // Queued in the order of placing, with the lane and height that the placed object was
        // given.
        trophyPosQue.push_back({placement.lane, GetItemPositionY(row)});
    } else if (code == item::BoxNote) {
        look.ShowBoxSide(placement.lane >= MiddleLane);
    } else if (code == item::CarDoor || code == item::CarDoorOfPair) {
        look.ShowCarChoice(doors.GetTexture());
    } else if (code == item::ColorDoor || code == item::ColorDoorOfPair) {
        doors.GetColorTexture(look);
    } else if (item::IsMileageDoor(code)) {
        look.SetLabel(DoorText(OperationOfDoor(code), placement.doorValue, moneyChannel));
    }
}

void SpawnNode::ClearRoad() const {
    for (Object* placed : noteContent->Children())
        if (placed != flag.Get()) Recycle(placed);
}

Object* SpawnNode::PlaceAt(std::string_view name, float drivingTime) const {
    const auto point = RoadPoint(drivingTime * Speed());
    return point ? &GameobjectPool::Instance()->GetObject(name, *noteContent, *point) : nullptr;
}

void SpawnNode::SpawnPlayBGSoundCollider() {
    Recycle(songStart);
    // `LeadIn` seconds of driving is the road point of song time 0, as no flight has been taken
    // off by then.
    songStart = PlaceAt(pooled::SongStart, LeadIn);
    if (songStart) songStart->Child(0).transform.SetLocalPosition({0, 0.05f, 0});
}

void SpawnNode::SpawnOverFlag(float overTime) {
    CompleteTime = overTime;
    Recycle(flag);
    // Flights take up no road: a 60 s song with two jumps of 1 s has its flag at 2 + 60 - 2 = 60 s
    // of driving.
    flag = PlaceAt(pooled::Flag, SpawSpline::Instance()->Timing().DrivingTime(overTime));
    ShowFireworks::Instance()->flagMesh = flag;
}

void SpawnNode::LoopSpawnMountain() {
    Every(1, 1.2, "SpawnMountain", [this] {
        // Drawn once for both sides, so the two mountains stand equally far from the road's
        // middle. `side` also mirrors their turn: 90 degrees on the left, -90 on the right.
        const auto gap = static_cast<float>(Random::Range(9, 13));
        for (const float side : {-1.0f, 1.0f}) {
            if (Object* mountain = PlaceAt(pooled::Mountain, SceneryDrivingTime()))
                mountain->Child(0)
                    .transform.SetLocalPosition({side * gap, 0, 0})
                    .SetLocalAngles({0, side * -90, 0});
        }
    });
}

void SpawnNode::LoopSpawnCircle() {
    // Near the end of the song the point seven seconds ahead can lie past the road; PlaceAt then
    // gives null and that round places no ring.
    Every(1, 10, "SpawnCircle", [this] { PlaceAt(pooled::Circle, SceneryDrivingTime()); });
}

}  // namespace fivelane
