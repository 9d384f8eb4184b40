#include <gtest/gtest.h>

#include "engine/Math.h"

namespace fivelane {
namespace {

TEST(Math, TurnsAreLeftHanded) {
    EXPECT_LT(glm::distance(Euler({0, 90, 0}) * axis::Forward, axis::Right), 1e-5f);
    EXPECT_LT(glm::distance(Euler({90, 0, 0}) * axis::Forward, -axis::Up), 1e-5f);
    EXPECT_LT(glm::distance(EulerAngles(LookRotation(axis::Right)), Vec3(0, 90, 0)), 1e-3f);
}

TEST(Math, EulerAnglesReadBack) {
    for (const Vec3 angles : {Vec3(0), Vec3(20, 250, 10), Vec3(340, 45, 300), Vec3(90, 30, 0)}) {
        EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 0.05f) << angles.x;
    }
}

}  // namespace
}  // namespace fivelane
