/*
 * Checks that a spline is measured by distance travelled, that a follower moves along it at its
 * speed, and that a camera brain blends between virtual cameras. The spline test compares against
 * an exact circle; the other two run in a launch and let time pass before reading positions.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/spline/SplineFollower.h"
#include "support/LaunchTest.h"

namespace fivelane {
namespace {

TEST(Spline, MovesEvenlyThroughUnevenPointsFarFromTheOrigin) {
    constexpr float radius = 50;
    constexpr Vec3 centre{6000, 0, 0};
    std::vector<Vec3> points;
    // One radian of a circle of radius 50, so the length is 50 too. The gaps are uneven and 0.21
    // comes twice, a segment of no length.
    for (const float angle : {0.0f, 0.01f, 0.2f, 0.21f, 0.21f, 0.5f, 0.7f, 0.99f, 1.0f})
        points.push_back(centre + radius * Vec3{std::cos(angle), 0, std::sin(angle)});
    const Spline arc(points);

    EXPECT_NEAR(arc.Length(), radius, 0.02);
    for (float distance = 0; distance < radius; distance += 0.7f) {
        const Vec3 outward{std::cos(distance / radius), 0, std::sin(distance / radius)};
        EXPECT_LT(glm::distance(arc.At(distance).position, centre + radius * outward), 0.03f) << distance;
        // On a circle the direction of travel is at a right angle to the radius.
        EXPECT_NEAR(glm::dot(arc.At(distance).rotation * axis::Forward, outward), 0, 0.01) << distance;
    }
    // Distances outside the spline are held at its ends.
    EXPECT_EQ(arc.At(-5).position, points.front());
    EXPECT_LT(glm::distance(arc.At(500).position, points.back()), 0.001f);
    EXPECT_NEAR(arc.CutAt(20).Length(), 20, 0.03);
    EXPECT_EQ(Spline().At(1).position, Vec3(0));
}

using Riding = LaunchTest;

TEST_F(Riding, AFollowerCarriesWhatItRanPastTheEndOntoItsNextSpline) {
    const auto straight = [](float x) {
        return std::make_shared<Spline>(std::array{Vec3{x, 0, 0}, Vec3{x, 0, 10}});
    };
    auto& follower = NewObject().Add<SplineFollower>();
    int ends = 0;
    follower.onEndReached.Subscribe(follower, [&] { ++ends; });
    follower.SetSpline(straight(0));
    follower.followSpeed = 6;
    // 6 * 2 = 12 on a spline of length 10: it stops at the end with 2 left over, which put it at z
    // = 2 on the next one.
    Wait(2);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(follower.GetTransform().Position().z, 10, 1e-4);

    follower.ResetOnlyPercent();
    follower.SetSpline(straight(5));
    EXPECT_LT(glm::distance(follower.GetTransform().Position(), Vec3{5, 0, 2}), 0.01f);
}

TEST_F(Riding, TheCameraRaisedLastAmongEqualsTakesOverWithoutBeingLeftBehind) {
    Object& carrier = NewObject();
    Object& eye = carrier.AddChild("Eye");
    const auto& camera = eye.Add<Camera>();
    auto& brain = eye.Add<CameraBrain>();
    auto& low = carrier.AddChild("Low").Add<VirtualCamera>(brain, 30, 1);
    auto& high = carrier.AddChild("High").Add<VirtualCamera>(brain, 60, 1);
    high.GetTransform().SetLocalPosition({0, 4, 0});
    // Both get the same priority, and low, raised last, wins.
    high.SetPriority(2);
    low.SetPriority(2);
    Step();
    EXPECT_EQ(camera.lens.fieldOfView, 30);

    // Setting the same value again counts as raising it.
    high.SetPriority(2);
    Wait(0.25);
    carrier.transform.SetLocalPosition({100, 0, 0});
    Wait(0.25);
    // Half of the one-second blend: y is half of 4, while x has followed the carrier's jump at
    // once.
    EXPECT_LT(glm::distance(eye.transform.Position(), Vec3{100, 2, 0}), 0.01f);
    Wait(0.6);
    EXPECT_EQ(camera.lens.fieldOfView, 60);
}

}  // namespace
}  // namespace fivelane
