#pragma once

#include <optional>

#include "engine/tween/Tween.h"
#include "run/doors/Mileage.h"
#include "run/looks/CarLook.h"

namespace fivelane {

struct CarData;

/// A car on the road: what it does when it takes an item, crashes, or reaches the song's end.
/// The reactions are named after the item codes of core/tables/ItemCodes.h.
class Car1 : public Component {
public:
    /// Builds the car of that row under `parent`, at its size on the road.
    static Car1& Make(Object& parent, const CarData& data, bool active = true);

    explicit Car1(CarLook& look) : look(look) {}

    /// The jolt of a hit: seconds each way, in the model's units and degrees.
    float ShakeDurTime = 0.02f;
    Vec3 ShakePosition{0.03f, 0.02f, 0};
    Vec3 ShakeRotation{};
    /// The roll on landing a hop; see `Steering::ShakeFunc`.
    Vec3 Power{0, 0, 1};
    float DurTime = 0.3f;
    int ShakeNum = 1;
    float RecessionRange = 0.8f;

    CarLook& Look() const { return *look; }
    /// False for a car that a door has swapped away.
    bool IsDriven() const;

    void ControllerTrail(bool active) const { look->ShowTrail(active); }
    void ControllerSpeedup(bool active) const;
    /// Flames in place of the trail.
    void SetFeverType(bool on) const;
    void PlaySpeedLine() const;
    void ShowMileage(float mileage) const;

    // Items

    void Func1101();  ///< a note
    void Func1102() { Func1101(); }
    void Func1103();  ///< a money note
    void Func5001();
    void Func5002();
    static void Func5003();
    static void Func1501();  ///< a trophy
    static void Func1502();  ///< the gold packs
    void Func1503() const;   ///< a coin
    /// Doors 1701 and 1707; `side` is 0 or 1.
    static void TakeCarDoor(int side, bool ofPair);
    /// Doors 1702 and 1708.
    void TakeColorDoor(int side, bool ofPair) const;
    /// Doors 1703 to 1706.
    void TakeMileageDoor(MileOperation operation, int amount) const;
    /// A shield takes an obstacle's hit.
    void UseShield() const;
    /// Shows the hit effect once, so that the first real one finds it ready.
    void PreFunc1101() const;
    /// Sends a won crown's trail to `marker`, in screen pixels; with none there is no trail.
    static void CrownTrail(std::optional<Vec2> marker);
    /// This car was swapped at a door: it flashes, vanishes, and is destroyed 2 s later.
    void PlayChooseDoorEffect();
    /// Turns the car 15 degrees away from the side named, for a scene to bind.
    void Drift(bool isRight) const;

    // Crash and revive

    /// Stops the run; the revive board follows half a second later.
    void Func1201();
    /// The revive countdown begins: the car grows back over 3 s.
    void BeginRevive() const;
    /// The countdown is over: the trail and the mileage show again.
    void EndRevive() const;

    // The end

    /// The song has ended: on to the end road.
    void FuncOverFlag();
    /// Parks at `spot`.
    void CarDrift(Vec3 spot) const;
    /// The car has parked: fireworks, and then the results.
    void GameOverByDoor();

private:
    void OnTriggerExit(Object& other) override;

    void TakeNote(std::string_view sound, int mileage);
    void Jolt();
    void Burst(std::string_view effect, Vec3 angles) const;
    void carScaleToZero() const;
    Routine MoveToMiddle();

    Ref<CarLook> look;
    Tween jolt;
    double endFlagDistance = 0;  // along the road, where the song ended
};

}  // namespace fivelane
