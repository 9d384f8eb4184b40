#pragma once

// What the run's free-standing effects look like. No rule lives here.
//
// Sizes are road units (a lane is 0.325 wide). The player object faces +z and drives at 10 to 22 units a
// second, so an effect that rides on it, or on the camera, keeps its particles in its own space.

#include "engine/Color.h"
#include "engine/scene/Object.h"

namespace fivelane {

enum class EffectKind {
    // Pooled. Each rides on the player object, and goes back to the pool after 3 s.
    HitBurst,     ///< where a note was taken, 0.14 above the road; either way up
    ShieldBurst,  ///< where a shield took a hit; likewise
    SideFlare,    ///< at the road's edge 35 ahead, its -y pointing at the road's middle
    RoadStreak,   ///< runs along the road from 5 behind to 100 ahead; tinted

    CrownTrail,  ///< flies to the HUD, 10 in front of the camera, where the screen is 5 to 11 high
    /// Streaks at the screen's edges. It sits 7 in front of the camera, turned to face it.
    SpeedLine,
    Fireworks,    ///< over the parked car, seen from 14 away
    MoneyPickup,  ///< one of the gems on the way to the end road
    MoneyBurst,   ///< shown in its place once taken
};

/// `SpeedLine` and `Fireworks` wait for `Play`; the others play whenever their object is activated.
class EffectLook : public Component {
public:
    void Play();
    void Stop();
    void SetTint(Color color);
    /// Of the crown trail's head, from 0.01 to 0.2.
    void SetSize(float size);
};

EffectLook& BuildEffectLook(Object& effect, EffectKind kind);

}  // namespace fivelane
