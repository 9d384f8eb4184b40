#include <gtest/gtest.h>

#include <cmath>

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

// Colours reach the device as bytes tens of thousands of times a frame; the quick rounding must give what
// rounding to nearest does, just under and over each half too, so that a picture does not shift by a shade.
TEST(Math, UnitBytesRoundAsTheLibraryDoes) {
    for (int step = 0; step <= 255; ++step) {
        const float half = (static_cast<float>(step) + 0.5f) / 255;
        for (const float unit : {static_cast<float>(step) / 255, half, std::nextafter(half, 0.0f),
                                 std::nextafter(half, 1.0f), (static_cast<float>(step) + 0.49999f) / 255}) {
            EXPECT_EQ(UnitByte(unit), std::lround(Clamp01(unit) * 255)) << unit;
        }
    }
    for (const float outside : {-0.2f, 1.7f, INFINITY, -INFINITY}) {
        EXPECT_EQ(UnitByte(outside), std::lround(Clamp01(outside) * 255)) << outside;
    }
    EXPECT_EQ(UnitByte(NAN), 0);
}

}  // namespace
}  // namespace fivelane
