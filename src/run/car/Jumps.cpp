#include "run/car/Jumps.h"

#include "run/cameras/CameraNew.h"
#include "run/car/Car1.h"
#include "run/car/PlayerController.h"
#include "run/car/Steering.h"
#include "run/road/SpawSpline.h"

namespace fivelane {
namespace {

constexpr std::string_view FlightRoutine = "jumpIEn", HopRoutine = "SmalllJump";
/// The share of a flight in which the camera tilts down, and again in which it tilts back.
constexpr float TiltShare = 0.2f;
constexpr Vec3 LandingClearance{0, 0.1f, 0};
constexpr float HopHeight = 0.6f, HopPitch = 20;

PlayerController& Player() { return *PlayerController::Instance(); }

/// Flames in the air and the trail on the ground, except in fever, which keeps its flames.
void ShowAirborne(bool airborne) {
    if (!Player().isFever) Player().CarScript->SetFeverType(airborne);
}

void SmallJumpAnimation(float seconds) {
    if (seconds > 0.7f) Player().CarScript->Look().PlayJump(seconds > 1.1f ? "two" : "one");
}

void TiltCamera(float degrees) {
    CameraNew::Instance()->FollowRigs[RunSettings::View()]->transform.SetLocalAngles({degrees, 0, 0});
}

}  // namespace

Vec3 MathParabola::Parabola(Vec3 start, Vec3 end, float height, float t) {
    return Lerp(start, end, t) + axis::Up * (4 * height * t * (1 - t));
}

bool Jumps::Flying() const { return IsRunning(FlightRoutine); }

void Jumps::Check() {
    const auto& all = SpawSpline::Instance()->Timing().jumps;
    if (jumpNumber >= all.size() || Player().timer <= TimerAt(all[jumpNumber].time)) return;
    const SongJump jump = all[jumpNumber++];
    RestartRoutine(FlightRoutine, jumpIEn(jump, jumpNumber));
}

// The flight goes by the run's timer, not by frames: it holds still through a pause and its countdown, and
// the car takes off from the ramp's lip and lands exactly where the song has got to.
Routine Jumps::jumpIEn(SongJump jump, std::size_t toStretch) {
    PlayerController& player = Player();
    Transform& place = GetTransform();
    const auto& stretches = SpawSpline::Instance()->GetRoad().stretches;
    const auto& rampLine = *stretches[toStretch - 1].line;
    const auto landingLine = stretches[toStretch].line;
    const Pose lip = rampLine.At(rampLine.Length());
    const Pose from{lip.Point({player.sf->offset, 0}), lip.rotation};
    const Pose to = landingLine->At(0);
    const auto flown = [&] { return SongTimeAt(player.timer) - jump.time; };

    player.sf->SetEnabled(false);
    ShowAirborne(true);
    SmallJumpAnimation(jump.flight);
    while (flown() < jump.flight) {
        const auto t = static_cast<float>(flown() / jump.flight);
        place.SetPosition(
            MathParabola::Parabola(from.position, to.position + LandingClearance, jumpHeight, t));
        place.SetRotation(glm::slerp(from.rotation, to.rotation, Eased(Ease::InOutSine, t)));
        TiltCamera(TotalAngle * Eased(Ease::InOutSine, std::min(t, 1 - t) / TiltShare));
        co_await NextFrame();
    }

    TiltCamera(0);
    ShowAirborne(false);
    player.steering->FluctuateFunc(landingY, landingDurTime, landingNumber, landingRecessionRange);
    player.sf->SetSpline(landingLine);
    player.sf->GL_OnSetDistance((flown() - jump.flight) * player.sf->followSpeed);
    player.sf->SetEnabled(true);
}

void Jumps::SmalllJump(float seconds) {
    Player().steering->cartype = Steering::CarType::smallJump;
    ShowAirborne(true);
    SmallJumpAnimation(seconds);
    RestartRoutine(HopRoutine, Hop(Player().timer, seconds));
}

// By the run's timer, like a flight, so a hop holds still whenever the run stands.
Routine Jumps::Hop(double from, float seconds) {
    const PlayerController& player = Player();
    std::optional<double> shown;
    while (true) {
        if (shown != player.timer) {  // while the run stands, so does the car
            shown = player.timer;
            const auto t =
                static_cast<float>(seconds > 0 ? std::min((player.timer - from) / seconds, 1.0) : 1);
            // It moves whichever car is driven: a door may swap it in mid-air.
            Transform& car = player.car->transform;
            const float rise = Eased(Ease::OutQuad, 1 - std::abs(2 * t - 1));
            const float pitch = t < 0.5f ? -rise : Mix(-1.0f, 1.0f, Eased(Ease::OutQuad, 2 * t - 1));
            car.SetLocalPosition({car.LocalPosition().x, HopHeight * rise, 0})
                .SetLocalAngles({HopPitch * pitch, 0, 0});
            if (t >= 1) break;
        }
        co_await NextFrame();
    }
    LandSmallJump();
}

void Jumps::LandSmallJump() {
    Steering& steering = *Player().steering;
    const Car1& car = *Player().CarScript;
    Log::Info("模拟落地动作");
    steering.cartype = Steering::CarType::normal;
    ShowAirborne(false);
    steering.ShakeFunc(car.Power, car.DurTime, car.ShakeNum, car.RecessionRange);
    isSmallJump = true;
}

}  // namespace fivelane
