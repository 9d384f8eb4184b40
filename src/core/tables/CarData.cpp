/*
 * Maps the car table's columns to fields and answers for a car by combining its row with ints
 * saved under its `CarId`. Locks and prices come from the row; the unlocked, recommended and
 * watched-video values live in the save, so the row itself holds no progress.
 */
#include "core/tables/CarData.h"

#include <algorithm>

#include "core/save/DataManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/SaveEvents.h"
#include "engine/CurrentPlatform.h"

namespace fivelane {
namespace {

// The saved flag alone. It can be false for an `OPEN` car, for which `IsUnLock` is true all the
// same.
bool IsSavedAsUnlocked(int carId) {
    return GameDataManager::GetIntPerLevelPrefs(PrefsType::carUnlocked, carId) != 0;
}

}  // namespace

Columns<CarData> CarData::TableColumns() {
    return {
        {"CarId", &CarData::CarId, Cell::Needed},
        {"SortId", &CarData::SortId},
        {"Model", &CarData::Model, Cell::Needed},
        {"CarLockType", &CarData::CarLockType},
        {"CarLockNum", &CarData::CarLockNum},
        {"Name", &CarData::Name},
        {"Level", &CarData::Level},
        {"Color", &CarData::Color},
        {"ColorLockType", &CarData::ColorLockType},
        {"ColorLockNum", &CarData::ColorLockNum},
        {"ChangeColor", &CarData::ChangeColor},
        {"Cover", &CarData::Cover},
        {"Freecolor", &CarData::Freecolor},
        {"SkillType", &CarData::SkillType},
        {"SkillNum", &CarData::SkillNum},
        {"RecPriority", &CarData::RecPriority},
        {"PositionX", &CarData::PositionX},
        {"PositionY", &CarData::PositionY},
        {"PositionZ", &CarData::PositionZ},
    };
}

// Type 3 has no enumerator of its own and reads as `OPEN`. Other numbers are cast unchecked, so 4
// becomes `Guide`.
CARLOCKTYPE CarData::LockType() const {
    constexpr int alsoOpen = 3;
    return CarLockType == alsoOpen ? CARLOCKTYPE::OPEN : static_cast<CARLOCKTYPE>(CarLockType);
}

bool CarData::IsUnLock() const { return LockType() == CARLOCKTYPE::OPEN || IsSavedAsUnlocked(CarId); }

void CarData::SetIsUnLock(bool unlocked) const {
    // Starts again from 0 on every call, even one that changes nothing or locks the car.
    DataManager::RecommendCarPlaySongNumber.Set(0);
    // Has to come before the write, after which the saved flag would no longer show that the car
    // was locked. Setting true twice raises the event once.
    if (unlocked && !IsSavedAsUnlocked(CarId)) SaveEvents::Instance().carUnlocked.Raise();
    GameDataManager::SetIntPerLevelPrefs(PrefsType::carUnlocked, CarId, unlocked);
}

void CarData::MarkFreeAsUnlocked() const {
    // Asks the saved flag and not `IsUnLock`, which is true for each `OPEN` car and would keep
    // this from ever storing one.
    if (LockType() == CARLOCKTYPE::OPEN && !IsSavedAsUnlocked(CarId)) SetIsUnLock(true);
}

bool CarData::IsRecommend() const {
    return GameDataManager::GetIntPerLevelPrefs(PrefsType::carRecommend, CarId) != 0;
}
void CarData::SetIsRecommend(bool recommended) const {
    GameDataManager::SetIntPerLevelPrefs(PrefsType::carRecommend, CarId, recommended);
}

int CarData::UnlockNum() const {
    return GameDataManager::GetIntPerLevelPrefs(PrefsType::carUnlockNum, CarId);
}
// Replaces the saved number, so a caller that counts one more video passes `UnlockNum() + 1`.
void CarData::SetUnlockNum(int videos) const {
    GameDataManager::SetIntPerLevelPrefs(PrefsType::carUnlockNum, CarId, videos);
}

CarDataManager::CarDataManager() { Reload(); }

std::string CarDataManager::TableName() const {
    return CurrentPlatform().device.IsIos() ? "Tables/CarData_ios" : "Tables/CarData";
}

CarData* CarDataManager::GetItemByCarmodel(std::string_view model) const {
    // Walks the rows in table order and compares the whole name, case included.
    const auto found = std::ranges::find(GetAllItem(), model, &CarData::Model);
    return found == GetAllItem().end() ? nullptr : *found;
}

}  // namespace fivelane
