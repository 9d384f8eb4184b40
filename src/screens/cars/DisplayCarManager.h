#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace fivelane {

struct CarData;

/// The order of every car picker: the unlocked cars before the locked, and each group by `SortId`.
std::vector<CarData*> sortArray(std::vector<CarData*> rows);
/// Leaves out the cars that only a mileage reward unlocks.
std::vector<CarData*> CanNormalLockCardatas(std::vector<CarData*> rows);

enum class Wheels { Still, Turning };

/// Stands a model of the car, in the colour chosen for it, on `stand`.
Object& AddShowCar(Object& stand, const CarData& car, Wheels wheels);

/// The showroom: the list of cars, the player's choice among them, and the models on the two stands.
/// Creating it fills the colour table and installs the `Garage` that runs ask.
class DisplayCarManager : public Component {
public:
    /// Empty until the home scene has made it.
    static Ref<DisplayCarManager> Instance();

    /// The home screen's stand and the shop's, set by the home scene.
    Ref<Object> DisplayCarParent, ShopCarParent;
    std::vector<CarData*> carDatas;
    /// The car on show, which differs from the selected one while the player browses.
    int currentCarId = 0;
    /// The car on the road, which differs from the selected one while the prepare screen browses.
    int tempSelectCarid = 0;
    /// The results board sets it so that the next car drives in silently.
    bool isGameOverPanel = false;
    /// The model on the home screen's stand.
    Ref<Object> CurrentCarGo;

    /// A car has been put on show, or into use.
    Event<const CarData&> RefreshDisplayCar;
    /// False whenever a car is about to be shown.
    Event<bool> ShowRecommendCarIcon;

    /// The saved car; with none, or one that the table lacks, the first free car; else 0.
    int currentSelectCarId() const;
    /// Saves it and puts it on show.
    void SetCurrentSelectCarId(int carId);
    /// A "Use" button's work: the same, but a car that is already on show does not drive in again.
    void PutIntoUse(int carId);

    /// The old model drives off and the new one drives in. An unknown id changes nothing.
    void DisplayCarById(int carId);
    /// These wrap around, and do nothing until the last change is over.
    void NextDisplayCar() { Step(1); }
    void LastDisplayCar() { Step(-1); }

    void SyncDisplayCarId() { currentCarId = currentSelectCarId(); }
    void SortChangeCarDatas() { carDatas = sortArray(carDatas); }
    /// The car's place in `carDatas`; 0, with an error logged, when it has none.
    int getIndexByCarId(int carId) const;

private:
    void OnCreate() override;

    Routine InitCar();
    void Step(int direction);
    void CarLeave(Object& model);
    void CarJoin(Object& model);

    bool isCarMove = false;
};

}  // namespace fivelane
