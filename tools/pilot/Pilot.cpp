/*
 * Steers the car by planning a lane over the rows ahead and dragging the pointer towards it.
 * BestLane works backwards through the rows, adding each lane's worth to the best that can follow
 * it, and Step turns the chosen lane into a small pointer move. Each Step runs one frame of the
 * session, whether it presses, drags, releases or waits. The player is looked up without a null
 * check below IsDriving, so that test has to come first.
 */
#include "pilot/Pilot.h"

#include "core/tables/ItemCodes.h"
#include "engine/Screen.h"
#include "run/car/Judging.h"
#include "run/car/PlayerController.h"
#include "run/car/Steering.h"
#include "run/doors/SelectDoorManager.h"
#include "run/level/GameManager.h"
#include "run/road/SpawnNode.h"

namespace fivelane {
namespace {

constexpr float SecondsPerLane = 0.08f;
// The horizon also keeps the weights apart: sixteen notes add up to 1.6e6, less than one wall at
// 1e7, and sixteen walls to 1.6e8, less than one unreachable move at 1e9.
constexpr int RowsAhead = 16;
/// The finger rests this far up the screen, clear of every button.
constexpr float FingerHeight = 0.3f;

// What the pilot cares about, from most to least.
constexpr double UnreachableCost = 1e9, WallCost = 1e7, NoteWorth = 1e5, BetterDoorWorth = 1e3,
                 PickupWorth = 10, LaneChangeCost = 1;

using LaneWorths = std::array<double, LaneCount>;

double Worth(const NoteData& row, int lane, Pilot::Aim aim) {
    const int code = ItemMet(row, lane);
    if (item::IsObstacle(code)) return aim == Pilot::Aim::Win ? -WallCost : WallCost;
    if (item::IsNote(code)) return NoteWorth;
    if (item::IsMileageDoor(code)) {
        if (lane == MiddleLane) return -BetterDoorWorth;
        const float now = SelectDoorManager::Instance().MileInGame;
        const float then = ChangedMileage(now, OperationOfDoor(code), GetDoorData(lane, row));
        // Scales the gain by the size of both mileages: from 100, a door to 200 is worth about
        // 3322 and one to 50 about -3311, which is worse than the middle lane's -1000. The 1 keeps
        // the divisor from being zero when both are 0.
        return BetterDoorWorth * (then - now) / (then + now + 1) * 10;
    }
    return code == item::Nothing ? 0 : PickupWorth;
}

/// What it costs to cross `lanes` in `seconds`. A lane is entered before its middle is reached.
double MoveCost(float lanes, double seconds) {
    constexpr float windowSlack = 0.4f;
    // Two lanes need (2 - 0.4) * 0.08 = 0.128 s, so a gap of 0.1 s makes them unreachable. A row
    // that is already due counts as 0 s away, not less.
    const double lateness = (std::abs(lanes) - windowSlack) * SecondsPerLane - std::max(seconds, 0.0);
    return std::abs(lanes) * LaneChangeCost + (lateness > 0 ? UnreachableCost : 0);
}

bool IsDriving() { return PlayerController::Instance() && GameManager::Instance().IsPlaying; }

float CarX() { return PlayerController::Instance()->car->transform.LocalPosition().x; }

/// The best of `worths` that a car at `lane`, which may lie between two, can get to in `seconds`.
std::pair<int, double> BestMove(float lane, double seconds, const LaneWorths& worths) {
    LaneWorths net = worths;
    for (int to = 0; to < LaneCount; ++to) net[to] -= MoveCost(static_cast<float>(to) - lane, seconds);
    // The first of equals wins, so a tie goes to the lower lane. Unreachable lanes are only very
    // dear, so there is an answer even when no lane can be reached in time.
    const auto best = std::ranges::max_element(net);
    return {static_cast<int>(best - net.begin()), *best};
}

}  // namespace

int Pilot::BestLane() const {
    const PlayerController& player = *PlayerController::Instance();
    const auto& rows = SpawnNode::Instance()->currentNoteDataArray;
    const int next = player.loadedIndex + 1;
    const int last = std::min(next + RowsAhead, static_cast<int>(rows.size())) - 1;

    // Backwards from the furthest row: what each lane is worth from that row on.
    LaneWorths worths{};
    // Matters only when no rows are left: `worths` is then all zero, and the car goes to the lane
    // nearest to it.
    double gap = 1;
    for (int index = last; index >= next; --index) {
        const LaneWorths later = worths;
        for (int from = 0; from < LaneCount; ++from)
            worths[from] =
                Worth(rows[index], from, aim) + BestMove(static_cast<float>(from), gap, later).second;
        const double before = index > next ? rows[index - 1].StartTime : JudgingClock(player.timer);
        // Row times are in milliseconds. After the last pass this is the time from now to the next
        // row, as the final BestMove needs.
        gap = (rows[index].StartTime - before) / 1000;
    }
    // Turns the car's position into a lane that may be fractional; x = 0 is MiddleLane.
    return BestMove(CarX() / LaneWidth + MiddleLane, gap, worths).first;
}

void Pilot::Step() {
    // A finger still down from the drive is lifted once; later frames just step.
    if (!IsDriving()) return std::exchange(holding, false) ? session.Release() : session.Step();

    const PlayerController& player = *PlayerController::Instance();
    const Vec2 screen = Screen::Size();
    const float pixelsPerUnit = screen.x / std::max(player.steering->MoveRate, 2.0f);
    if (!std::exchange(holding, true))
        return session.Press({screen.x / 2 + CarX() * pixelsPerUnit, screen.y * FingerHeight});

    // Plans anew only when another row has been judged, and keeps to the lane in between.
    if (std::exchange(plannedAfter, player.loadedIndex) != player.loadedIndex) lane = BestLane();
    // At 60 frames a second this is about 0.21 of a lane a frame, or five frames to a lane.
    const float reach = LaneWidth / SecondsPerLane * Time::RealDelta();
    const float step = MoveTowards(CarX(), LaneX(static_cast<float>(lane)), reach) - CarX();
    session.MoveTo(Input::PointerPosition() + Vec2{step * pixelsPerUnit, 0});
}

bool Pilot::DriveUntil(const std::function<bool()>& done, double seconds) {
    const double deadline = Time::RealNow() + seconds;
    while (!done() && Time::RealNow() < deadline) Step();
    // Asked before the release, which runs one more frame and could change the answer.
    const bool finished = done();
    if (std::exchange(holding, false)) session.Release();
    return finished;
}

}  // namespace fivelane
