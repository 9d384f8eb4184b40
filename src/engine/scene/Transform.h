#pragma once

#include "engine/Math.h"

namespace fivelane {

class Object;

/// An object's place: local values are relative to its parent, the others to the world.
class Transform {
public:
    explicit Transform(Object& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalAngles() const { return EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    Transform& SetLocalPosition(Vec3 position);
    Transform& SetLocalRotation(Quat rotation);
    Transform& SetLocalAngles(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    Transform& SetLocalScale(Vec3 scale);
    Transform& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const;
    Vec3 Angles() const { return EulerAngles(Rotation()); }
    Transform& SetPosition(Vec3 position);
    Transform& SetRotation(Quat rotation);
    Transform& SetAngles(Vec3 degrees) { return SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }
    Vec3 Forward() const { return Rotation() * axis::Forward; }

    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = axis::Up) { SetRotation(LookRotation(point - Position(), up)); }

    /// From this object's space to the world's.
    const Mat4& Matrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(Matrix() * Vec4(localPoint, 1)); }
    /// The origin, when the object is scaled to nothing.
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class Object;

    void Invalidate();
    void Refresh() const;

    Object& owner;
    Vec3 localPosition{0};
    Quat localRotation = NoRotation;
    Vec3 localScale{1};

    mutable Mat4 matrix{1};
    mutable Quat rotation = NoRotation;
    mutable bool stale = true;  // when set, so it is on every descendant
};

}  // namespace fivelane
