#include "run/road/NoteItem.h"

#include "core/tables/ItemCodes.h"
#include "engine/contact/Trigger.h"
#include "run/RunSettings.h"
#include "run/car/Car1.h"
#include "run/car/Judging.h"
#include "run/car/PlayerController.h"
#include "run/road/GameobjectPool.h"
#include "run/road/SongTiming.h"
#include "run/road/SpawSpline.h"

namespace fivelane {
namespace {

constexpr float DropSeconds = 0.3f;
/// A moving wall sweeps for this long, up to the moment its row is judged.
constexpr double SweepSeconds = 2.7;
constexpr float SweepReach = 0.95f;
constexpr float TakenStay = 1.5f;

constexpr Vec3 MissMarkerSize{10, 10, 0.2f};
constexpr float MissMarkerGap = 1.2f;

bool StaysOnceTaken(int code) {
    return code == item::BoxNote || code == item::MoneyNote || code == item::StreakNote;
}

/// Where a wall that goes from `from` to `to` and back, `legs` ways in all, stands at the share `done` of its
/// sweep. Each leg eases out.
float SweptX(float from, float to, int legs, double done) {
    const double legsDone = std::clamp(done, 0.0, 1.0) * legs;
    const int leg = std::min(static_cast<int>(legsDone), legs - 1);
    const auto share = static_cast<float>(legsDone - leg);
    return Mix(from, to, Eased(Ease::OutQuad, leg % 2 == 1 ? 1 - share : share));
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
    if (placement.dropsTo || placement.obstacleType != MoveObstacleType::noMove)
        StartRoutine(Settle(placement.position, placement.dropsTo, SweepOf(placement.obstacleType)));
    if (missMarker) {
        missMarker->transform.SetLocalPosition({0, 0, MissMarkerGap});
        missMarker->SetActive(true);
    }
}

bool NoteItem::IsDue() const { return JudgingClock(PlayerController::Instance()->timer) >= startTime; }

// By the run's clock, as the car goes: the item holds still whenever the run stands, and a moving wall is
// back in its row's lane, or across the road, on the very frame its row is judged.
Routine NoteItem::Settle(Vec3 from, std::optional<float> dropsTo, WallSweep sweep) {
    const PlayerController& player = *PlayerController::Instance();
    const double placed = player.timer;
    const double judged = TimerAt(startTime / 1000.0);
    const float to = (from.x + sweep.offset) * SweepReach;
    Transform& body = Body().transform;
    while (true) {
        const double now = player.timer;
        const auto dropped = static_cast<float>(std::min((now - placed) / DropSeconds, 1.0));
        Vec3 at = body.LocalPosition();
        if (dropsTo) at.y = Mix(from.y, *dropsTo, Eased(Ease::OutQuad, dropped));
        if (sweep.legs > 0) at.x = SweptX(from.x, to, sweep.legs, (now - judged) / SweepSeconds + 1);
        body.SetLocalPosition(at);
        if (dropped >= 1 && (sweep.legs == 0 || now >= judged)) co_return;
        co_await NextFrame();
    }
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
