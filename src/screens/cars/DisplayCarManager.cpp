/*
 * Keeps track of the car on show, the car saved as in use and the car on the road, and stands
 * models of the first on the two stands. DisplayCarById does the main work: it sends the old model
 * off, builds a new one for each stand and raises RefreshDisplayCar. Step and PutIntoUse lead to
 * it, and runs reach the same state through ShowroomGarage. Browsing changes currentCarId and
 * leaves the saved car alone, which PutIntoUse and SetCurrentSelectCarId write.
 */
#include "screens/cars/DisplayCarManager.h"

#include <algorithm>
#include <functional>

#include "audio/playback/SoundEffectManager.h"
#include "core/save/Stored.h"
#include "core/tables/CarData.h"
#include "engine/tween/Tween.h"
#include "run/Seams.h"
#include "run/looks/CarModel.h"
#include "run/looks/CarShapes.h"
#include "run/looks/SwitchCarColor.h"
#include "screens/cars/CarShopWnd.h"
#include "screens/cars/ColorData.h"
#include "services/analytics/AnalyticDataHelper.h"

namespace fivelane {
namespace {

constexpr Stored<int> SavedCarId{"CarId"};

/// How far from the stand a model is out of sight, in the model's units.
constexpr float OffStage = 10;
constexpr float LeaveSeconds = 0.5f, JoinSeconds = 0.4f, WheelTurnSeconds = 1.6f;
constexpr float PopFromScale = 0.8f, PopSeconds = 0.3f;

class ShowroomGarage : public Garage {
public:
    explicit ShowroomGarage(DisplayCarManager& showroom) : showroom(showroom) {}

    int SelectedCarId() const override { return showroom->currentSelectCarId(); }
    int SelectedColorId() const override { return CarShopWnd::CurrentSelectColorId(); }
    int ShownCarId() const override { return showroom->currentCarId; }

    void TakeOutSelectedCar() override {
        // Browsing ends here: the saved car becomes the one on show and the one on the road,
        // though no model is changed.
        showroom->SyncDisplayCarId();
        showroom->tempSelectCarid = showroom->currentCarId;
    }

    void DisplaySelectedCar() override {
        CarShopWnd::ResetCarColor();
        showroom->DisplayCarById(SelectedCarId());
    }

private:
    Ref<DisplayCarManager> showroom;
};

}  // namespace

Object& AddShowCar(Object& stand, const CarData& car, Wheels wheels) {
    Object& model = stand.AddChild(car.Model);
    for (const Ref<Object>& wheel : BuildCarModel(model, model, car.Model)) {
        if (wheels == Wheels::Turning)
            tween::Spin(*wheel, {360, 0, 0}, WheelTurnSeconds).Easing(Ease::Linear).Looped(Tween::Forever);
    }
    model.Require<SwitchCarColor>().SwitchCarColorMaterialById(CarColorTable::SelectedColor(car.CarId), true);
    return model;
}

std::vector<CarData*> sortArray(std::vector<CarData*> rows) {
    std::ranges::stable_sort(rows, {}, &CarData::SortId);
    // Both steps are stable, so each group keeps its SortId order: 1 locked with 2 and 3 unlocked
    // comes out as 2, 3, 1.
    std::stable_partition(rows.begin(), rows.end(), std::mem_fn(&CarData::IsUnLock));
    return rows;
}

std::vector<CarData*> CanNormalLockCardatas(std::vector<CarData*> rows) {
    std::erase_if(rows, [](const CarData* car) { return car->LockType() == CARLOCKTYPE::MILE; });
    return rows;
}

Ref<DisplayCarManager> DisplayCarManager::Instance() { return PerLaunch<Ref<DisplayCarManager>>(); }

void DisplayCarManager::OnCreate() {
    PerLaunch<Ref<DisplayCarManager>>() = *this;
    // currentSelectCarId searches this list for a free car, so it has to be filled before the call
    // below.
    carDatas = sortArray(CarDataManager::Instance().GetAllItem());
    currentCarId = tempSelectCarid = currentSelectCarId();
    // Filled before the garage is installed, since a run that asks the garage for a colour needs
    // this table.
    CarColorTable::InitColorDic();
    Garage::Install<ShowroomGarage>(*this);
    StartRoutine(InitCar());
}

/// Builds the cars' meshes ahead of need, one car a frame so that the home screen does not stall.
Routine DisplayCarManager::InitCar() {
    // A copy, since SortChangeCarDatas may replace the list while this waits for the next frame.
    const std::vector<CarData*> cars = carDatas;
    for (const CarData* car : cars) {
        co_await NextFrame();
        ShapeOfCar(car->Model);
    }
}

int DisplayCarManager::currentSelectCarId() const {
    if (const int saved = SavedCarId.Get(); CarDataManager::Instance().ContainsItem(saved)) return saved;
    const auto free = std::ranges::find(carDatas, CARLOCKTYPE::OPEN, &CarData::LockType);
    return free == carDatas.end() ? 0 : (*free)->CarId;
}

void DisplayCarManager::SetCurrentSelectCarId(int carId) {
    SavedCarId.Set(carId);
    DisplayCarById(carId);
}

void DisplayCarManager::PutIntoUse(int carId) {
    const CarData* car = CarDataManager::Instance().GetItem(carId);
    if (!car) return;
    // Saved before the event, so that listeners find the new car when they ask for the selected
    // one.
    SavedCarId.Set(carId);
    carId == currentCarId ? RefreshDisplayCar.Raise(*car) : DisplayCarById(carId);
    AnalyticDataHelper::SetClickEquip(std::to_string(carId), AnalyticDataHelper::CurrentPage());
}

void DisplayCarManager::DisplayCarById(int carId) {
    const CarData* car = CarDataManager::Instance().GetItem(carId);
    if (!car) return;
    ShowRecommendCarIcon.Raise(false);
    // Has to come before CurrentCarGo is set to the new model, or the new one would be sent off.
    if (CurrentCarGo) CarLeave(*CurrentCarGo);
    for (Object* old : ShopCarParent->Children()) old->Destroy();

    currentCarId = carId;
    CurrentCarGo = AddShowCar(*DisplayCarParent, *car, Wheels::Turning);
    Object& shopModel = AddShowCar(*ShopCarParent, *car, Wheels::Still);
    shopModel.transform.SetLocalPosition({car->PositionX, car->PositionY, car->PositionZ});
    shopModel.transform.SetLocalScale(PopFromScale);
    tween::Scale(shopModel, 1.0f, PopSeconds).Easing(Ease::OutBack).InRealTime();
    RefreshDisplayCar.Raise(*car);
    CarJoin(*CurrentCarGo);
}

void DisplayCarManager::CarLeave(Object& model) {
    // The model may still be driving in, and that movement would pull against this one.
    tween::StopAll(model);
    tween::MoveLocalZ(model, OffStage, LeaveSeconds).InRealTime().OnComplete([this, &model] {
        model.Destroy();
        isCarMove = false;
    });
}

void DisplayCarManager::CarJoin(Object& model) {
    // The exchange clears the flag as it reads it, so the silence lasts for one car.
    if (!std::exchange(isGameOverPanel, false))
        SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::start);
    model.transform.SetLocalPosition({0, 0, -OffStage});
    tween::MoveLocalZ(model, 0, JoinSeconds).InRealTime();
}

void DisplayCarManager::Step(int direction) {
    if (isCarMove || carDatas.empty()) return;
    // CarLeave clears the flag when its movement ends. With no old model to leave, nothing would
    // clear it and Step would stay blocked.
    isCarMove = static_cast<bool>(CurrentCarGo);
    const int count = static_cast<int>(carDatas.size());
    // Adding `count` keeps the sum from going negative: with five cars, stepping back from 0 gives
    // (0 - 1 + 5) % 5 = 4.
    DisplayCarById(carDatas[(getIndexByCarId(currentCarId) + direction + count) % count]->CarId);
}

int DisplayCarManager::getIndexByCarId(int carId) const {
    const auto found = std::ranges::find(carDatas, carId, &CarData::CarId);
    if (found != carDatas.end()) return static_cast<int>(found - carDatas.begin());
    Log::Error("carid出现问题");
    return 0;
}

}  // namespace fivelane
