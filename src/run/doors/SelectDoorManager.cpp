/*
 * Carries the mileage and the doors' offers through a run. GameStart draws the door cars and fills
 * the queues; GetTexture and GetColorTexture hand out what placed doors show, and ChangeCarOnUse
 * and ChangeCarColor take the matching entries off as doors are passed. The lists run in road
 * order and in step: ChangeCarsList with SelectCars, ColorNum with ColorDoors, so a change to one
 * must be made to its partner. GetEndPos turns the mileage into a platform and its multiplier.
 */
#include "run/doors/SelectDoorManager.h"

#include "core/tables/CarData.h"
#include "core/tables/MileData.h"
#include "core/util/Strings.h"
#include "engine/Random.h"
#include "run/cameras/VirtualCameraManager.h"
#include "run/car/Car1.h"
#include "run/car/PlayerController.h"
#include "run/looks/ItemLook.h"
#include "run/looks/SwitchCarColor.h"

namespace fivelane {
namespace {

constexpr std::size_t DoorCarCount = 2;

/// Takes out the entry at `index`, and for a pair of doors the first that is left as well.
template <class T>
T TakeChoice(std::vector<T>& choices, int index, bool ofPair) {
    // For a pair, the index is 0 or 1, and once the chosen entry is gone its partner stands at the
    // front either way. From A, B, C, index 1 takes B, drops A and leaves C for the next door.
    const T chosen = choices[index];
    choices.erase(choices.begin() + index);
    if (ofPair && !choices.empty()) choices.erase(choices.begin());
    return chosen;
}

}  // namespace

void SelectDoorManager::GetCarDate() {
    // Cars left over from an earlier run stay on offer, unless the player now drives one of them.
    const bool drivesOne = std::ranges::count(ChangeCarsList, CarID, &CarData::CarId) > 0;
    if (ChangeCarsList.size() == DoorCarCount && !drivesOne) return;

    std::vector<CarData*> candidates = CarDataManager::Instance().GetAllItem();
    std::erase_if(candidates,
                  [&](const CarData* car) { return car->CarId == CarID || IsSpecialCar(car->CarId); });
    ChangeCarsList.clear();
    while (ChangeCarsList.size() < DoorCarCount && !candidates.empty()) {
        ChangeCarsList.push_back(Random::Pick(candidates));
        // A picked car leaves the candidates, so the same entry is not drawn twice, and a short
        // table ends the loop early.
        std::erase(candidates, ChangeCarsList.back());
    }
}

void SelectDoorManager::GameStart() {
    MileInGame = StartMileage;
    MileBet = 1;
    HasExtraReward = IsOnFever = false;
    GetCarRandom();
    CarOnUse->ShowMileage(MileInGame);
    CarOnUse->Look().ShowMile(true);
}

void SelectDoorManager::GetCarRandom() {
    GetCarDate();
    // Refills the model queue from ChangeCarsList, so it has to follow the draw.
    ForgetPlacedDoors();
    SelectCars.clear();
    for (const CarData* car : ChangeCarsList)
        SelectCars.emplace_back(Car1::Make(PlayerController::Instance()->GetObject(), *car, false));
}

void SelectDoorManager::ForgetPlacedDoors() {
    ColorNum.clear();
    ColorDoors.clear();
    CarTexture.clear();
    for (const CarData* car : ChangeCarsList) CarTexture.push_back(car->Model);
}

void SelectDoorManager::MileChange(MileOperation operation, int num) {
    MileInGame = ChangedMileage(MileInGame, operation, num);
    CarOnUse->ShowMileage(MileInGame);
}

int SelectDoorManager::GetEndPos() {
    const auto& segments = GameEndDataManager::Instance().EndData();
    if (segments.empty()) return 0;
    std::vector<int> thresholds;
    thresholds.reserve(segments.size());
    for (const GameEndData* segment : segments) thresholds.push_back(segment->Charm);

    const int reached = ThresholdsReached(MileInGame, thresholds);
    // One is a count and the other an index: 2 thresholds reached light marker 1. With none
    // reached, the first marker is still lit and its multiplier used.
    const int lit = std::max(reached - 1, 0);
    HasExtraReward = reached == std::ssize(segments);
    MileBet = segments[lit]->bet;
    Log::Info("倍数={}", MileBet);

    Object& marker = *GameEndLine.at(lit);
    marker.SetActive(true);
    if (FireWorks) FireWorks->transform.SetPosition(marker.Child(0).transform.Position());
    return reached;
}

std::string SelectDoorManager::GetTexture() {
    if (CarTexture.empty()) return {};
    std::string model = std::move(CarTexture.front());
    CarTexture.pop_front();
    return model;
}

std::vector<int> SelectDoorManager::CarColors() const {
    const CarData* car = CarDataManager::Instance().GetItem(CarID);
    return car ? ParseIntList(car->Color, ',') : std::vector<int>{};
}

void SelectDoorManager::GetColorTexture(ItemLook& look) {
    ColorDoors.emplace_back(look);
    // Any door still ahead gives a colour that is handed out, so the colour worn now is the one to leave out.
    const std::vector<int> colors = CarColors();
    const int worn = CarOnUse ? CarOnUse->GetObject().Require<SwitchCarColor>().ColorId() : 0;
    const auto wornAt = std::ranges::find(colors, worn);
    // Numbers count from 1 in the car's list, which leaves 0 free to mean that the worn colour is
    // not in it.
    const int wornNumber = wornAt == colors.end() ? 0 : static_cast<int>(wornAt - colors.begin()) + 1;
    // The pick is worked out before the new number is added, so it sees just the numbers handed
    // out earlier.
    const int number = ColorNum.emplace_back(
        Random::Pick(DoorColorCandidates({static_cast<int>(colors.size()), wornNumber, ColorNum})));
    // It shows the paint that passing it puts on.
    look.ShowColorChoice(colors.empty() ? number : colors[(number - 1) % colors.size()]);
}

void SelectDoorManager::ChangeCarOnUse(int num, bool isdouble) {
    if (num >= std::ssize(SelectCars)) return;
    // Both lists lose the same entries, so that a later door still finds a model and its data at
    // the same index.
    Car1& next = *TakeChoice(SelectCars, num, isdouble);
    CarID = TakeChoice(ChangeCarsList, num, isdouble)->CarId;
    Log::Info("The door gave car {}", CarID);

    Object& oldCar = CarOnUse->GetObject();
    Object& newCar = next.GetObject();
    CarOnUse->PlayChooseDoorEffect();
    ColorOnUse = newCar.Require<SwitchCarColor>().SwitchCarColorDefult(CarID);
    newCar.transform.SetLocalPosition(oldCar.transform.LocalPosition())
        .SetLocalRotation(oldCar.transform.LocalRotation());
    newCar.SetActive(true);
    // The old car's flash rides along on the new one.
    oldCar.SetParent(newCar);
    // Zeroed in the new parent's space, the old car sits exactly on the new one.
    oldCar.transform.SetLocalPosition({}).SetLocalRotation(NoRotation).SetLocalScale(1);

    PlayerController::Instance()->Drive(next);
    VirtualCameraManager::Instance()->SetLookatTarget(newCar);
    next.SetFeverType(IsOnFever);
    next.ShowMileage(MileInGame);
    next.Look().ShowMile(true);
    next.Look().ShowEFF(false);
    next.Look().ShowSpeedLine(true);

    // The colour doors already placed ahead were chosen for the old car.
    ColorNum.clear();
    // GetColorTexture adds to ColorDoors, so the loop runs over a list taken out beforehand. A
    // door that no longer exists is skipped and so drops out of both lists. CarID must already
    // name the new car, because the colours are looked up by it.
    for (const Ref<ItemLook>& door : std::exchange(ColorDoors, {}))
        if (door) GetColorTexture(*door);
}

void SelectDoorManager::ChangeCarColor(int num, bool isdouble) {
    // Lists of different lengths no longer match door for door, so nothing is taken from either.
    if (num >= std::ssize(ColorNum) || ColorDoors.size() != ColorNum.size()) return;
    // The door is passed whatever it gives, so that those ahead keep their own colours.
    const int number = TakeChoice(ColorNum, num, isdouble);
    TakeChoice(ColorDoors, num, isdouble);
    const auto colors = static_cast<int>(CarColors().size());
    if (colors < 2) return Log::Error("没有颜色可以换");
    ColorOnUse = number;
    // The number counts from 1 and the material index from 0. The remainder wraps a number beyond
    // the car's colours: number 4 with 3 colours gives index 0.
    CarOnUse->GetObject().Require<SwitchCarColor>().SwitchCarColorMaterial((ColorOnUse - 1) % colors);
}

}  // namespace fivelane
