/*
 * Builds the tweens that move, turn and scale an object's transform. The public functions pick a
 * getter and setter of Transform, or an axis, and helpers wrap them in callbacks for To or
 * Progress. The start is read when the tween begins, not when it is made, so a step in a sequence
 * carries on from where the one before left the object.
 */
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace fivelane::tween {
namespace {

using GetVector = Vec3 (Transform::*)() const;
using SetVector = Transform& (Transform::*)(Vec3);
using GetRotation = Quat (Transform::*)() const;
using SetRotation = Transform& (Transform::*)(Quat);

Tween VectorTo(Object& object, GetVector get, SetVector set, Vec3 to, float seconds) {
    // The callbacks hold a bare pointer and rely on the object being the owner too: PlayTo returns
    // before calling them once the owner is gone.
    Transform* transform = &object.transform;
    return To(
        object, to, seconds, [=] { return (transform->*get)(); }, [=](Vec3 now) { (transform->*set)(now); });
}

Tween MoveAlong(Object& object, int axis, float to, float seconds) {
    Transform* transform = &object.transform;
    // Reads the position afresh each time and changes one axis, so that tweens of different axes
    // can run at once.
    const auto place = [=](float now) {
        Vec3 position = transform->LocalPosition();
        position[axis] = now;
        transform->SetLocalPosition(position);
    };
    return To(
        object, to, seconds, [=] { return transform->LocalPosition()[axis]; }, place);
}

/// `turned` gives the rotation from the one at the beginning and the share of the way.
template <class Turned>
Tween Turn(Object& object, GetRotation get, SetRotation set, float seconds, Turned turned) {
    Transform* transform = &object.transform;
    // Shared by the two callbacks: the second stores the rotation here at the beginning, the first
    // turns from it.
    const auto from = std::make_shared<Quat>(NoRotation);
    return Progress(
        object, seconds, [=](float t) { (transform->*set)(turned(*from, t)); },
        [=] { *from = (transform->*get)(); });
}

// Slerp takes the shorter arc: from 0 to 270 degrees about one axis it turns 90 the other way.
auto Toward(Vec3 degrees) {
    return [to = Euler(degrees)](Quat from, float t) { return glm::slerp(from, to, t); };
}

}  // namespace

Tween Move(Object& object, Vec3 to, float seconds) {
    return VectorTo(object, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween MoveLocal(Object& object, Vec3 to, float seconds) {
    return VectorTo(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween MoveLocalX(Object& object, float to, float seconds) { return MoveAlong(object, 0, to, seconds); }
Tween MoveLocalY(Object& object, float to, float seconds) { return MoveAlong(object, 1, to, seconds); }
Tween MoveLocalZ(Object& object, float to, float seconds) { return MoveAlong(object, 2, to, seconds); }

Tween Rotate(Object& object, Vec3 degrees, float seconds) {
    return Turn(object, &Transform::Rotation, &Transform::SetRotation, seconds, Toward(degrees));
}

Tween RotateLocal(Object& object, Vec3 degrees, float seconds) {
    return Turn(object, &Transform::LocalRotation, &Transform::SetLocalRotation, seconds, Toward(degrees));
}

// The angle grows before it becomes a rotation, so a spin of 720 degrees is at 360 halfway. Slerp
// would find start and end alike and not move.
Tween Spin(Object& object, Vec3 degrees, float seconds) {
    return Turn(object, &Transform::LocalRotation, &Transform::SetLocalRotation, seconds,
                [=](Quat from, float t) { return from * Euler(degrees * t); });
}

Tween Scale(Object& object, Vec3 to, float seconds) {
    return VectorTo(object, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }

}  // namespace fivelane::tween
