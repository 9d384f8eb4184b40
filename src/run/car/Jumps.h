#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "run/road/SongTiming.h"

namespace fivelane {

namespace MathParabola {
/// The straight way from `start` to `end`, lifted by an arc that is `height` high at `t` = 0.5.
Vec3 Parabola(Vec3 start, Vec3 end, float height, float t);
}  // namespace MathParabola

/// The flights from one stretch of road to the next, and the hops off jump pads. Sits on the player object.
class Jumps : public Component {
public:
    float jumpHeight = 3;
    float TotalAngle = 5;  ///< degrees by which the camera tilts in a flight
    /// The bob on landing; see `Steering::FluctuateFunc`.
    float landingY = 0, landingDurTime = 0, landingRecessionRange = 0;
    int landingNumber = 0;

    /// A jump pad may start a hop: the car has landed, or taken something since.
    bool isSmallJump = true;

    /// Takes off when the next jump's time has come.
    void Check();
    bool Flying() const;

    void SmalllJump(float seconds);
    /// A hop without a pad, long enough for the bigger stunt.
    void showParticle() { SmalllJump(1.2f); }

private:
    Routine jumpIEn(SongJump jump, std::size_t toStretch);
    /// A hop begun when the run's timer showed `from`.
    Routine Hop(double from, float seconds);
    void LandSmallJump();

    std::size_t jumpNumber = 0;  // flights begun
};

}  // namespace fivelane
