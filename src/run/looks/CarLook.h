#pragma once

// What a car looks like, and everything it shows when the run tells it to. No rule lives here.
//
// A model faces +z and stands on y = 0, about 2.1 wide and 4.3 long. The run sets it on the road at scale
// 0.2, where a lane is 0.325 wide, and the camera sees it from behind and 14 degrees above.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/scene/Object.h"

namespace fivelane {

class Animator;
class ParticleSystem;
class WorldText;

/// Sits on the car's root. The root's own transform is the run's.
class CarLook : public Component {
public:
    /// The root's first child. A crash scales it to 0 and parking turns it, so effects that must outlast a
    /// crash hang elsewhere.
    Ref<Object> body;
    /// Nested within `body`, at rest at its origin. The run rolls and bobs the one and jolts the other.
    Ref<Object> CarBodyShake, CarBodyHit;

    // What stays on or off. A new car has its trail, glow and wheels on, and the rest off.

    void ShowTrail(bool on);
    /// Flames, for fever and jumps.
    void ShowSpeedup(bool on);
    /// The glow that dresses the car while it waits on the start line.
    void ShowEFF(bool on);
    void SpinWheels(bool on);
    /// Streaks along the body while it drives.
    void ShowSpeedLine(bool on);
    /// The effect that plays while a crashed car grows back.
    void ShowRevive(bool on);

    // What plays once.

    /// The ring around the car when it takes a note, or a shield takes a hit.
    void PlayNoteParticles(Color color);
    void PlayCrash();
    void PlayCoins();
    /// The flash of a car or colour door.
    void PlayDoorChoice();
    /// Hides all of the car but that flash. The car is destroyed 2 s later.
    void HideBehindDoorChoice();
    /// "one" is a stunt that is over within 0.7 s, "two" a bigger one that is over within 1.1 s.
    void PlayJump(std::string_view trigger);
    void StopJump();

    // The mileage label above the car.

    void ShowMile(bool on);
    void SetMileText(const std::string& text, bool moneyChannel);
    /// "mileUp" or "mileDown".
    void PlayMileChange(std::string_view clip);

private:
    friend CarLook& BuildCarLook(Object& car, std::string_view model);

    void OnFrame() override;
    void AddMileLabel(std::string_view model);

    std::vector<Ref<Object>> wheels;
    bool wheelsSpin = true;
    Ref<Object> trails, flames, startGlow, streaks, reviveGlow, mileLabel;
    Ref<ParticleSystem> noteRing, crash, coins, doorFlash;
    Ref<Animator> stunts, milePulse;
    Ref<WorldText> mileText;
};

/// Furnishes `car` as the in-run model of a car-table `Model`, with a `CarLook` and a `SwitchCarColor`.
CarLook& BuildCarLook(Object& car, std::string_view model);

}  // namespace fivelane
