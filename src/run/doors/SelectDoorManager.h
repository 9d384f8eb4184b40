#pragma once

#include <deque>

#include "core/framework/MonoSingleton.h"
#include "run/doors/Mileage.h"

namespace fivelane {

class Car1;
class ItemLook;
struct CarData;

/// Keeps the run's mileage and does what the doors promise.
class SelectDoorManager : public MonoSingleton<SelectDoorManager> {
public:
    float MileInGame = 0;
    /// The multiplier of the end-road platform reached; 1 until then.
    float MileBet = 1;
    /// The mileage passed every platform.
    bool HasExtraReward = false;

    Ref<Car1> CarOnUse;
    int CarID = 0;
    int ColorID = 0;     ///< the colour chosen in the shop
    int ColorOnUse = 0;  ///< the colour a door gave; 0 for none
    /// The car shows its flames, so one taken from a door does too.
    bool IsOnFever = false;

    /// The end road's parking markers, one for each row of its table.
    std::vector<Ref<Object>> GameEndLine;
    Ref<Object> FireWorks, moneyGroup;

    /// Draws the two door cars of the next run, or as many as the table allows.
    void GetCarDate();
    void GameStart();

    void MileChange(MileOperation operation, int num);
    /// Lights the platform that the mileage reaches, and gives the number of thresholds reached.
    int GetEndPos();

    // For doors being placed, in road order.
    /// The model of the next door car; empty when none is left.
    std::string GetTexture();
    /// Chooses the next colour door's colour and shows it on the door. A car door passed while it is
    /// ahead chooses again for the new car.
    void GetColorTexture(ItemLook& look);
    /// The road has been cleared. Without this, the next door would give what a removed one showed.
    void ForgetPlacedDoors();

    // For doors being passed. `num` is the side of a pair, or 0.
    void ChangeCarOnUse(int num, bool isdouble);
    void ChangeCarColor(int num, bool isdouble);

private:
    void GetCarRandom();
    std::vector<int> CarColors() const;  ///< ids, of the car driven

    std::vector<const CarData*> ChangeCarsList;
    std::vector<Ref<Car1>> SelectCars;  // their hidden models, in the same order
    std::deque<std::string> CarTexture;
    std::vector<int> ColorNum;              // of the colour doors on the road
    std::vector<Ref<ItemLook>> ColorDoors;  // the same doors
};

}  // namespace fivelane
