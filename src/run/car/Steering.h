#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace fivelane {

class Car1;

/// Moves the car sideways under a drag, and turns, rolls and bobs it. Sits on the player object.
/// Angles are in degrees.
class Steering : public Component {
public:
    enum class CarType { normal, move, smallJump };

    /// How far from the road's middle the car can go.
    static constexpr float maxBoundary = 0.65f;

    /// Road units for a drag across the whole screen.
    float MoveRate = 3.5f;
    float rotateSpeed = 10;          ///< from drag to yaw
    float MaxCarHeadRotate = 40;     ///< the largest yaw
    float followSpeed = 10;          ///< how fast the car turns to that yaw, a second
    float backRotationSpeed = 0.5f;  ///< the share of that with which it straightens
    float MaxTiltBoundary = 20;      ///< the roll when pushed against the road's edge
    float ShakeRoateSpeed = 0;       ///< from a fast drag to roll
    /// The tuning panel lists these, but every shake takes its own from its caller.
    float DurTime = 0, RecessionRange = 0.8f;
    int ShakeNum = 4;

    CarType cartype = CarType::normal;

    /// Follows the pointer; once in each playing frame.
    void Steer();
    /// In place of `Steer` while the run stands: a finger that is already down steers as soon as it moves on.
    void Rest();

    /// Turns the car to `yaw`, and holds it there for `holdSeconds`.
    void Drift(float yaw, float turnSeconds, float holdSeconds);
    /// A wide swing to one side, and the way back from it.
    void Drift(bool isRight) { Drift(isRight ? 40 : -40, 0.5f, 0); }
    void CancelDrift() { Drift(0, 1, 0); }

    // The body's roll and bob. Starting one ends the other; neither starts in a small jump.

    /// Rolls to `-recession` × `power`, and swings back `num` more times, each time scaled again.
    void ShakeFunc(Vec3 power, float time, int num, float recession);
    void ShakeFunc(float rotateZ);
    /// The same swings, up and down.
    void FluctuateFunc(float y, float time, int num, float recession);

private:
    void OnLateFrame() override;
    void Drag(Car1& car);
    void Lean(float pixels, float step, float x);
    void Straighten();
    void carMoveRotation();
    void ResetCarRotation();
    /// The part that rolls and bobs, with its running tween stopped; null when it may not move.
    Object* FreeBody();

    bool isMouseDown = false;
    float lastMouseX = 0;
    Quat targetRotation = NoRotation;
    float turnTime = 0;          // seconds of slow dragging
    float DriftTime = 0;         // seconds for which the yaw is held
    bool isCarShake = false;     // the roll is being straightened
    bool isMaxBoundary = false;  // a fast drag has hit the road's edge in this run
    Tween ShakeTween;
};

}  // namespace fivelane
