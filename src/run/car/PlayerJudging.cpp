// The player object: judging a chart row, and handing its items to the car.

#include "core/tables/ItemCodes.h"
#include "run/Seams.h"
#include "run/car/Car1.h"
#include "run/car/Judging.h"
#include "run/car/Jumps.h"
#include "run/car/PlayerController.h"
#include "run/car/Steering.h"
#include "run/road/SpawSpline.h"

namespace fivelane {
namespace {

constexpr float DriftYaw = 15, DriftTurnSeconds = 0.3f;
constexpr float ShieldCounterDelay = 0.4f;

}  // namespace

// Judges one row against the lanes the car stands in. Windows overlap, so a car at 0.2 is in lanes
// 2 and 3, and both are asked, since `Decide` also hands over the items. One lane that saves the
// row is enough.
void PlayerController::JudgeRow(const NoteData& row) {
    const int previousColor = std::exchange(currentColor, row.Color);
    // The first row only sets the colour; with -1 before it, there is no change to announce.
    if (previousColor != -1 && previousColor != row.Color)
        SpawSpline::Instance()->onChangeMountain.Raise(row.Color);

    const LaneSet lanes = LanesAt(car->transform.LocalPosition().x);
    bool isMiss = true;
    for (int lane = 0; lane < LaneCount; ++lane)
        if (lanes[lane] && Decide(lane, row)) isMiss = false;

    if (isMiss && IsHaveNote(row)) {
        Miss();
        RunHud::Instance().ShowTips(TipsType::Miss, 0);
    }
}

bool PlayerController::Decide(int lane, const NoteData& row) {
    const int code = ItemMet(row, lane);
    // `taken` covers the whole frame, not just this row, so a once-per-frame item is passed over
    // when another lane or an earlier row has already given something.
    if (code == item::Nothing || (IsTakenOncePerFrame(code) && !taken.empty())) return false;

    const float seconds = row.During / 1000;
    if (item::IsJumpPad(code)) {
        // The exchange lets a pad start a hop only when the flag is up, and lowers it, so a second
        // pad met in mid-air does nothing.
        if (std::exchange(jumps->isSmallJump, false)) jumps->SmalllJump(seconds);
    } else if (item::IsDrift(code)) {
        steering->Drift(code == item::DriftLeft ? -DriftYaw : DriftYaw, DriftTurnSeconds, seconds);
    } else {
        // Recorded under the same `ShownAs` code that `React` switches on, so `WasTaken` has to be
        // asked with that code. Pads and drifts are not recorded.
        taken.push_back({item::ShownAs(code, moneyChannel), row.StartTime});
        jumps->isSmallJump = true;
        React(code, lane, row);
    }

    // Only a note or a crash block saves the row. Taking a coin beside a missed note still leaves
    // a miss.
    if (!item::IsNote(code)) return code == item::CrashBlock;
    if (FillFever()) StartFever();
    ShowFeverGauge();
    return true;
}

void PlayerController::React(int code, int lane, const NoteData& row) {
    if (item::IsObstacle(code)) return HitObstacle();
    if (item::IsMileageDoor(code))
        return CarScript->TakeMileageDoor(OperationOfDoor(code), GetDoorData(lane, row));
    switch (item::ShownAs(code, moneyChannel)) {
        case item::Note: return CarScript->Func1101();
        case item::MoneyNote: return CarScript->Func1103();
        case item::EffectNote: return CarScript->Func5001();
        case item::StreakNote: return CarScript->Func5002();
        case item::EffectMarker: return Car1::Func5003();
        case item::Trophy: return Car1::Func1501();
        case item::Coin: return CarScript->Func1503();
        case item::CarDoor: return Car1::TakeCarDoor(0, false);
        case item::CarDoorOfPair: return Car1::TakeCarDoor(DoorSide(lane), true);
        case item::ColorDoor: return CarScript->TakeColorDoor(0, false);
        case item::ColorDoorOfPair: return CarScript->TakeColorDoor(DoorSide(lane), true);
        default: return;  // a box note scores when its box breaks
    }
}

// A shield absorbs the hit: with two, the third obstacle is the first to reach `Func1201`. The
// count drops at once, and the number on screen follows 0.4 seconds later.
void PlayerController::HitObstacle() {
    if (ShieldNumber < 1) return CarScript->Func1201();
    --ShieldNumber;
    CarScript->UseShield();
    RunHud::Instance().FlashShieldFrame();
    After(ShieldCounterDelay, [] { RunHud::Instance().RefreshShieldNumber(); });
}

bool PlayerController::WasTaken(int shownAs, int startTime) const {
    return std::ranges::count(taken, Taken{shownAs, startTime}) > 0;
}

}  // namespace fivelane
