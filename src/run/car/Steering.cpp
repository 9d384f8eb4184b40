/*
 * Turns the pointer's sideways movement into the car's position, yaw and body roll. In each frame
 * the player object calls either `Steer` or `Rest`; `Steer` moves the car at once but only records
 * a target yaw, towards which `OnLateFrame` eases it. Position and yaw belong to the car's
 * transform, while roll and bob act on its `CarBodyShake` part through the single `ShakeTween`.
 * `cartype` keeps that tween from starting during a small jump.
 */
#include "run/car/Steering.h"

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "run/car/Car1.h"
#include "run/car/PlayerController.h"

namespace fivelane {
namespace {

constexpr float LeastMoveRate = 2;
// A frame's drag, in pixels times the drag factor.
constexpr float PushingDrag = 25, FastDrag = 100;
constexpr float FastDragRoll = 10;
constexpr float SettleSeconds = 0.3f;
constexpr float RollSeconds = 0.2f, StraightenSeconds = 0.35f;

Car1* DrivenCar() { return PlayerController::Instance()->CarScript.Get(); }

}  // namespace

void Steering::Rest() {
    isMouseDown = Input::PointerHeld();
    lastMouseX = Input::PointerPosition().x;
    targetRotation = NoRotation;
}

void Steering::Steer() {
    // Without this, the distance between the last touch and a new one would count as a drag.
    if (Input::PointerPressed()) lastMouseX = Input::PointerPosition().x;
    if (Input::PointerReleased()) Straighten();
    isMouseDown = Input::PointerHeld();
    if (isMouseDown) {
        Drag(*DrivenCar());
    } else {
        ResetCarRotation();
    }
}

// On a screen 1000 pixels wide, a move of 100 at a rate of 3.5 gives 350 `pixels` and a `step` of
// 0.35, a little over one lane. With `rotateSpeed` 10, any step from 0.1 up already asks for the
// full yaw.
void Steering::Drag(Car1& car) {
    const float pointer = Input::PointerPosition().x;
    const float pixels = (pointer - std::exchange(lastMouseX, pointer)) * std::max(MoveRate, LeastMoveRate);
    const float step = pixels / static_cast<float>(Screen::Width());
    const Vec3 place = car.GetTransform().LocalPosition();
    const float x = std::clamp(place.x + step, -maxBoundary, maxBoundary);

    targetRotation = Euler({0, MaxCarHeadRotate * std::clamp(step * rotateSpeed, -1.0f, 1.0f), 0});
    Lean(std::abs(pixels), step, x);
    // Keeps the height, which a hop may be setting.
    car.GetTransform().SetLocalPosition({x, place.y, 0});
}

// The edge is tested first, so a hard push there rolls the car against the edge even when it is
// also a fast drag. `isCarShake` lets slow dragging start the straightening once instead of
// restarting it in every frame.
void Steering::Lean(float pixels, float step, float x) {
    const bool atEdge = std::abs(x) >= maxBoundary;
    if (atEdge && pixels > PushingDrag) {
        isCarShake = false;
        isMaxBoundary = true;
        ShakeFunc(x > 0 ? -MaxTiltBoundary : MaxTiltBoundary);
        ResetCarRotation();
    } else if (pixels > FastDrag) {
        ShakeFunc(FastDragRoll * std::clamp(step * ShakeRoateSpeed, -1.0f, 1.0f));
        carMoveRotation();
        isCarShake = false;
        turnTime = 0;
    } else {
        turnTime += Time::Delta();
        const bool settled =
            cartype == CarType::normal || (cartype == CarType::move && turnTime >= SettleSeconds);
        if (!settled && !isMaxBoundary) return;
        turnTime = 0;
        if (!atEdge && !std::exchange(isCarShake, true)) Straighten();
        ResetCarRotation();
    }
}

void Steering::Straighten() { ShakeFunc({}, StraightenSeconds, 0, 0); }

void Steering::carMoveRotation() {
    if (cartype != CarType::smallJump) cartype = CarType::move;
}

void Steering::ResetCarRotation() {
    if (cartype != CarType::smallJump) cartype = CarType::normal;
}

void Steering::Drift(float yaw, float turnSeconds, float holdSeconds) {
    // The hold counts from the start of the turn: a 0.3 second turn with a hold of 1 leaves 0.7 at
    // full yaw. Until it runs out, `OnLateFrame` leaves the rotation alone.
    DriftTime = holdSeconds;
    tween::RotateLocal(DrivenCar()->GetObject(), {0, yaw, 0}, turnSeconds);
}

void Steering::OnLateFrame() {
    const Car1* car = DrivenCar();
    if (!car) return;
    if (DriftTime > 0) {
        DriftTime -= Time::Delta();
        return;
    }
    Transform& place = car->GetTransform();
    const bool turning = isMouseDown && std::abs(place.LocalPosition().x) < maxBoundary;
    // At 0.02 seconds a frame the car covers 0.2 of the remaining angle while turning and 0.1
    // while straightening. The clamp stops a long frame from overshooting.
    const float share = Clamp01(Time::Delta() * followSpeed * (turning ? 1 : backRotationSpeed));
    if (share == 0) return;  // no game time has passed
    place.SetLocalRotation(glm::slerp(place.LocalRotation(), turning ? targetRotation : NoRotation, share));
}

// Has a side effect: it stops the running tween. Callers must check for null, and a landing must
// leave `smallJump` before it asks for a shake.
Object* Steering::FreeBody() {
    if (cartype == CarType::smallJump) return nullptr;
    ShakeTween.Stop();
    return DrivenCar()->Look().CarBodyShake.Get();
}

void Steering::ShakeFunc(float rotateZ) {
    if (Object* body = FreeBody()) {
        // Also ends a bob that was cut short.
        ShakeTween = tween::Sequence(*body)
                         .Then(tween::RotateLocal(*body, {0, 0, rotateZ}, RollSeconds))
                         .With(tween::MoveLocalY(*body, 0, RollSeconds));
    }
}

// With a roll of 10, a recession of 0.8 and `num` 2, the swings go to -8, 6.4 and -5.12, then
// level out. The first runs alongside the return to height 0.
void Steering::ShakeFunc(Vec3 power, float time, int num, float recession) {
    Object* body = FreeBody();
    if (!body) return;
    ShakeTween = tween::Sequence(*body).Then(tween::MoveLocalY(*body, 0, time));
    for (int swing = 0; swing <= num; ++swing) {
        power *= -recession;
        ShakeTween.At(time * static_cast<float>(swing), tween::RotateLocal(*body, power, time));
    }
    ShakeTween.Then(tween::RotateLocal(*body, {}, RollSeconds));
}

void Steering::FluctuateFunc(float y, float time, int num, float recession) {
    Object* body = FreeBody();
    if (!body) return;
    ShakeTween = tween::Sequence(*body);
    for (int swing = 0; swing <= num; ++swing) {
        y *= -recession;
        ShakeTween.Then(tween::MoveLocalY(*body, y, time));
    }
    ShakeTween.Then(tween::MoveLocalY(*body, 0, RollSeconds))
        .With(tween::RotateLocal(*body, {}, RollSeconds));
}

}  // namespace fivelane
