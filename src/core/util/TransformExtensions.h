#pragma once

// One component of a transform at a time; the others are kept. Positions are in world space unless the
// name says "Local". Scales are local, and angles degrees.

#include "engine/scene/Object.h"

namespace fivelane {

inline void SetX(Transform& t, float x) { t.SetPosition({x, t.Position().y, t.Position().z}); }
inline void SetY(Transform& t, float y) { t.SetPosition({t.Position().x, y, t.Position().z}); }
inline void SetLocalY(Transform& t, float y) {
    t.SetLocalPosition({t.LocalPosition().x, y, t.LocalPosition().z});
}
inline void SetLocalZ(Transform& t, float z) {
    t.SetLocalPosition({t.LocalPosition().x, t.LocalPosition().y, z});
}

inline void SetScaleX(Transform& t, float x) { t.SetLocalScale({x, t.LocalScale().y, t.LocalScale().z}); }
inline void SetScaleY(Transform& t, float y) { t.SetLocalScale({t.LocalScale().x, y, t.LocalScale().z}); }
inline void SetScaleZ(Transform& t, float z) { t.SetLocalScale({t.LocalScale().x, t.LocalScale().y, z}); }

enum class Space { World, Self };

/// The turn about z, in [-180, 180).
inline float GetRotation2D(const Transform& t, Space space) {
    const float z = (space == Space::Self ? t.LocalAngles() : t.Angles()).z;
    return z >= 180 ? z - 360 : z;
}

inline void SetRotation2D(Transform& t, float z, Space space) {
    space == Space::Self ? t.SetLocalAngles({0, 0, z}) : t.SetAngles({0, 0, z});
}

inline void ResetTransform(Transform& t) {
    t.SetLocalPosition(Vec3(0)).SetLocalRotation(NoRotation).SetLocalScale(1);
}

}  // namespace fivelane
