/*
 * Keeps each object's world matrix and rotation as a cache over its local values. Setters write
 * local values and mark the subtree stale; the next world-space read rebuilds the cache,
 * refreshing the parent chain first.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Object.h"

namespace fivelane {

Transform& Transform::SetLocalPosition(Vec3 position) {
    localPosition = position;
    Invalidate();
    return *this;
}

Transform& Transform::SetLocalRotation(Quat newRotation) {
    localRotation = glm::normalize(newRotation);
    Invalidate();
    return *this;
}

Transform& Transform::SetLocalScale(Vec3 scale) {
    localScale = scale;
    Invalidate();
    return *this;
}

Quat Transform::Rotation() const {
    if (stale) Refresh();
    return rotation;
}

Transform& Transform::SetPosition(Vec3 position) {
    const Object* parent = owner.Parent();
    return SetLocalPosition(parent ? parent->transform.ToLocal(position) : position);
}

Transform& Transform::SetRotation(Quat newRotation) {
    const Object* parent = owner.Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    return SetLocalRotation(parent ? glm::inverse(parent->transform.Rotation()) * newRotation : newRotation);
}

const Mat4& Transform::Matrix() const {
    if (stale) Refresh();
    return matrix;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(Matrix());
    // A uniform scale of 1e-7 has a determinant of about 1e-21 and counts as nothing.
    if (std::abs(glm::determinant(axes)) < 1e-20f) return Vec3(0);
    return glm::inverse(axes) * (worldPoint - Position());
}

void Transform::Invalidate() {
    // Descendants are already stale, because a child's refresh always refreshes its parent too.
    if (stale) return;
    stale = true;
    for (int i = 0; i < owner.ChildCount(); ++i) owner.Child(i).transform.Invalidate();
}

void Transform::Refresh() const {
    matrix = glm::mat4_cast(localRotation);
    // Scaling the columns, not the rows, applies scale before rotation.
    for (int i = 0; i < 3; ++i) matrix[i] *= localScale[i];
    matrix[3] = Vec4(localPosition, 1);
    rotation = localRotation;
    if (const Object* parent = owner.Parent()) {
        matrix = parent->transform.Matrix() * matrix;
        rotation = parent->transform.Rotation() * rotation;
    }
    stale = false;
}

}  // namespace fivelane
