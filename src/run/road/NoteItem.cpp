#include "run/road/NoteItem.h"

#include "core/tables/ItemCodes.h"
#include "engine/contact/Trigger.h"
#include "run/RunSettings.h"
#include "run/car/Car1.h"
#include "run/car/Judging.h"
#include "run/car/PlayerController.h"
#include "run/road/GameobjectPool.h"
#include "run/road/SpawSpline.h"

namespace fivelane {
namespace {

constexpr float DropSeconds = 0.3f;
/// A moving wall sweeps from the end of its drop until the car is there.
constexpr float SweepSeconds = 2.7f;
constexpr float SweepReach = 0.95f;
constexpr float TakenStay = 1.5f;

constexpr Vec3 MissMarkerSize{10, 10, 0.2f};
constexpr float MissMarkerGap = 1.2f;

bool StaysOnceTaken(int code) {
    return code == item::BoxNote || code == item::MoneyNote || code == item::StreakNote;
}

}  // namespace

void NoteItem::OnCreate() {
    if (code != item::BoxNote) return;
    missMarker = GetObject().AddChild("Miss");
    missMarker->tag = MissTag;
    missMarker->Add<Trigger>(MissMarkerSize);
}

void NoteItem::OnEnable() {
    OnTigger = false;
    look->Reset();
    const auto showColor = [this](int color) {
        if (color > 0) look->ShowRoadColor(color);
    };
    showColor(std::max(PlayerController::Instance()->currentColor, 1));
    SpawSpline::Instance()->onChangeMountain.Subscribe(*this, showColor);
    StartRoutine(AutoRecycle());
}

Routine NoteItem::AutoRecycle() const {
    // Time passes in a resume countdown while the car stands, and what lies ahead must still be seen.
    do {
        co_await Seconds(LongestStay);
    } while (!IsDue());
    GameobjectPool::Instance()->RecycleObject(GetObject());
}

void NoteItem::OnDisable() {
    if (look) tween::StopAll(Body());
    if (const auto builder = SpawSpline::Instance()) builder->onChangeMountain.Unsubscribe(*this);
}

void NoteItem::Place(const Placement& placement, int rowTime) {
    startTime = rowTime;
    Body().transform.SetLocalPosition(placement.position);
    if (placement.dropsTo) tween::MoveLocalY(Body(), *placement.dropsTo, DropSeconds);
    if (placement.obstacleType != MoveObstacleType::noMove)
        StartRoutine(MoveByTween(SweepOf(placement.obstacleType)));
    if (missMarker) {
        // With a negative timing offset the row is judged after the car has passed it.
        const PlayerController& player = *PlayerController::Instance();
        const float judgedAt = std::max(0.0f, -player.changeTime) * player.sf->followSpeed;
        missMarker->transform.SetLocalPosition({0, 0, judgedAt + MissMarkerGap});
        missMarker->SetActive(true);
    }
}

bool NoteItem::IsDue() const {
    const PlayerController& player = *PlayerController::Instance();
    return JudgingClock(player.timer, player.changeTime) >= startTime;
}

Routine NoteItem::MoveByTween(WallSweep sweep) {
    co_await Seconds(DropSeconds);
    const float to = (Body().transform.LocalPosition().x + sweep.offset) * SweepReach;
    const float seconds = SweepSeconds + PlayerController::Instance()->changeTime;
    tween::MoveLocalX(Body(), to, seconds / static_cast<float>(sweep.legs))
        .Looped(sweep.legs, Tween::Loop::Yoyo);
}

void NoteItem::OnLateFrame() {
    const auto player = PlayerController::Instance();
    if (OnTigger || !player || !player->WasTaken(code, startTime)) return;
    OnTigger = true;
    if (!StaysOnceTaken(code)) return GameobjectPool::Instance()->RecycleObject(GetObject());

    if (code == item::BoxNote) {
        missMarker->SetActive(false);
        player->CarScript->Func1102();
    }
    look->PlayTaken(RunSettings::View() == 1 ? "Box03" : "Box01");
    GameobjectPool::Instance()->PutObject(GetObject(), TakenStay);
}

}  // namespace fivelane
