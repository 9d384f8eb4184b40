/*
 * Keeps one car on the results stand: each call clears the stand, adds the new model a little way
 * back and slides it to the stand's origin.
 */
#include "screens/results/DisplayJieSuanCar.h"

#include "core/tables/CarData.h"
#include "engine/PerLaunch.h"
#include "engine/tween/Tween.h"
#include "screens/cars/DisplayCarManager.h"

namespace fivelane {
namespace {

constexpr float RollingDistance = 0.86f;

}  // namespace

Ref<DisplayJieSuanCar> DisplayJieSuanCar::Instance() { return PerLaunch<Ref<DisplayJieSuanCar>>(); }

void DisplayJieSuanCar::OnCreate() { PerLaunch<Ref<DisplayJieSuanCar>>() = *this; }

void DisplayJieSuanCar::DisplayCarById(int carId) const {
    for (Object* old : GetObject().Children()) old->Destroy();
    const CarData* car = CarDataManager::Instance().GetItem(carId);
    // The stand is cleared by now, so an unknown id leaves it empty.
    if (!car) return;
    Object& model = AddShowCar(GetObject(), *car, Wheels::Still);
    // The car starts at -0.86 and reaches 0 in half a second by default.
    model.transform.SetLocalPosition({0, 0, -RollingDistance});
    tween::MoveLocalZ(model, 0, CarMoveDurTime);
}

}  // namespace fivelane
