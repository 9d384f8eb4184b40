/*
 * Turns the colour columns of the car table into lists kept for the launch, and keeps in the store
 * which colour a car uses and which colours are unlocked. InitColorDic has to run before the
 * colours are asked for, since ColorsOf gives an empty entry for a car that has not been read.
 */
#include "screens/cars/ColorData.h"

#include <map>

#include "core/save/Stored.h"
#include "core/tables/CarData.h"
#include "core/util/ItemConstData.h"
#include "core/util/Strings.h"

namespace fivelane {
namespace {

struct Table {
    std::map<int, ColorData> ColorDataDic;
};

std::string SelectionKey(int carId) { return std::to_string(carId) + "CurrentSelectColorId"; }

std::string UnlockKey(int carId, int index) {
    return ItemConstData::GetColorLockPath(carId, index, ItemConstData::IsUnlockOrLockNum::isUnLock);
}

}  // namespace

ColorData ColorData::Of(const CarData& car) {
    ColorData data{car.CarId, ParseIntList(car.Color, ','), ParseIntList(car.ColorLockType, ','),
                   ParseIntList(car.ColorLockNum, ',')};
    constexpr int Locked = 1;
    // Color sets the length: with three colours and lock types "0,1" the third type becomes
    // Locked. A missing number becomes 0, and surplus entries are cut off.
    data.ColorLockType.resize(data.Color.size(), Locked);
    data.ColorLockNum.resize(data.Color.size());
    return data;
}

int ColorData::LastFreeColor() const {
    for (int index = Count() - 1; index >= 0; --index) {
        if (ColorLockType[index] == Free) return Color[index];
    }
    return 0;
}

namespace CarColorTable {

void InitColorDic() {
    for (const CarData* car : CarDataManager::Instance().GetAllItem()) {
        const ColorData& colors = PerLaunch<Table>().ColorDataDic[car->CarId] = ColorData::Of(*car);
        for (int index = 0; index < colors.Count(); ++index) {
            const std::string key = UnlockKey(car->CarId, index);
            // The old value is read back so that an earlier unlock survives. A locked colour with
            // nothing stored is written as false, because IsUnlocked takes a missing value for
            // true.
            Store::Write(key, colors.ColorLockType[index] == ColorData::Free || Store::Read(key, false));
        }
    }
}

const ColorData& ColorsOf(int carId) { return PerLaunch<Table>().ColorDataDic[carId]; }

int SelectedColor(int carId) {
    const int stored = Store::Read(SelectionKey(carId), 0);
    // 0 stands for no choice stored, so it cannot serve as the id of a colour in use.
    return stored != 0 ? stored : ColorsOf(carId).LastFreeColor();
}

void SelectColor(int carId, int colorId) { Store::Write(SelectionKey(carId), colorId); }

bool IsUnlocked(int carId, int index) { return Store::Read(UnlockKey(carId, index), true); }

void Unlock(int carId, int index) { Store::Write(UnlockKey(carId, index), true); }

}  // namespace CarColorTable
}  // namespace fivelane
