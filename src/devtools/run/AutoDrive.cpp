/*
 * Steers the car through the chart by itself. `FollowSong` compares the song's time with the row
 * at `index` and, once that row has passed, `AutoFindNextNote` takes the next, asks `getOneLine`
 * for its lane and starts the slide towards it.
 */
#include "devtools/run/AutoDrive.h"

#include "core/tables/ItemCodes.h"
#include "run/car/Lanes.h"
#include "run/car/PlayerController.h"
#include "run/road/SongTiming.h"
#include "run/road/SpawnNode.h"

namespace fivelane {
namespace {

constexpr int SlideFrames = 10;

bool IsTarget(int code) {
    constexpr int retiredItem = 1601;
    return code != item::Nothing && !item::IsObstacle(code) && code != item::JumpPad && code != retiredItem;
}

}  // namespace

int getOneLine(const NoteData& row, int lastLane) {
    const auto codes = row.Lines();
    for (int lane = 0; lane < LaneCount; ++lane)
        if (IsTarget(codes[lane])) return lane;

    // With no earlier lane to keep to, the highest-numbered empty lane is taken.
    if (lastLane == NoLane) {
        for (int lane = LaneCount - 1; lane >= 0; --lane)
            if (codes[lane] == item::Nothing) return lane;
        return NoLane;
    }
    // A lane need only be free of obstacles here, not empty. The search goes up from the last
    // lane, then down: from lane 1, with obstacles in it and in all higher lanes, the answer is 0
    // if that is free.
    for (int lane = lastLane; lane < LaneCount; ++lane)
        if (!item::IsObstacle(codes[lane])) return lane;
    for (int lane = lastLane; lane >= 0; --lane)
        if (!item::IsObstacle(codes[lane])) return lane;
    return NoLane;
}

void AutoDrive::FollowSong() {
    const auto& rows = SpawnNode::Instance()->currentNoteDataArray;
    // Seconds become milliseconds, to match `StartTime`: a timer at `LeadIn` + 2 gives 2000.
    const double songTime = (PlayerController::Instance()->timer - LeadIn) * 1000;
    if (index < 0 || (index < std::ssize(rows) && songTime > rows[index].StartTime)) AutoFindNextNote();
}

void AutoDrive::AutoFindNextNote() {
    const auto& rows = SpawnNode::Instance()->currentNoteDataArray;
    if (index + 1 >= std::ssize(rows)) return;
    // `index` moves on before the lane is known, so a row without a lane is not tried again.
    const int lane = getOneLine(rows[++index], lastTempNum);
    // The car stays where it is, and steers again for the row after.
    if (lane == NoLane) return Log::Error("车辆位置信息出错!");
    lastTempNum = lane;
    RestartRoutine("move", move(lane));
}

Routine AutoDrive::move(int lane) {
    // Asked anew in each frame, since a door may swap the car.
    const auto car = []() -> Transform& { return PlayerController::Instance()->car->transform; };
    // The step is fixed at the start: a gap of 3 is covered as 0.3 in each of 10 frames, whatever
    // their length.
    const float step = (LaneX(static_cast<float>(lane)) - car().LocalPosition().x) / SlideFrames;
    for (int frame = 0; frame < SlideFrames; ++frame) {
        car().SetLocalPosition(car().LocalPosition() + axis::Right * step);
        co_await NextFrame();
    }
}

}  // namespace fivelane
