/*
 * Decides what a chart row means for a car in a given lane. Apart from logging, the functions keep
 * no state, so a result depends on the arguments alone.
 */
#include "run/car/Judging.h"

#include <algorithm>

#include "core/tables/ItemCodes.h"
#include "run/road/SongTiming.h"

namespace fivelane {
namespace {

/// Whether a code is judged in its own lane, whatever else the row holds.
bool StandsAlone(int code) {
    return item::IsNote(code) || item::IsObstacle(code) || item::IsJumpPad(code) || item::IsDrift(code) ||
           code == item::Trophy || code == item::Coin || code == item::EffectMarker;
}

}  // namespace

double JudgingClock(double timer) { return SongTimeAt(timer) * 1000; }

// An item in the car's own lane comes first, then a road-wide door, which is written in the middle
// lane. A two-lane door is written in its left lane: one in lane 3 is also met from lane 4 if that
// is empty.
int ItemMet(const NoteData& row, int lane) {
    const auto lanes = row.Lines();
    const int own = lanes[lane];
    if (StandsAlone(own)) return own;
    if (item::IsRoadWideDoor(lanes[MiddleLane])) return lanes[MiddleLane];
    const int door = own == item::Nothing && lane > 0 ? lanes[lane - 1] : own;
    return item::IsTwoLaneDoor(door) ? door : item::Nothing;
}

bool IsTakenOncePerFrame(int code) {
    return item::IsDoor(code) || code == item::StreakNote || code == item::EffectMarker;
}

int GetDoorData(int lane, const NoteData& row) {
    if (lane != MiddleLane) return lane > MiddleLane ? row.Right : row.Left;
    Log::Error("选择门返回值错误，查看配置");
    return 0;
}

// Only the plain note code counts here.
bool IsHaveNote(const NoteData& row) { return std::ranges::count(row.Lines(), item::Note) > 0; }

// Leads of 0.1, -0.1, -0.3 and -0.6 give 0.9, 1.1, 1.2 and 1.3. Up to 0.05 s either way is left
// alone.
float SyncTimeScale(float lead) {
    if (std::abs(lead) <= 0.05f) return 1;
    if (lead > 0) return 0.9f;
    if (lead > -0.2f) return 1.1f;
    return lead < -0.5f ? 1.3f : 1.2f;
}

}  // namespace fivelane
