#pragma once

// Each car's colours, and the saved state of them. A colour's id is shared by all cars; its index is its
// place in one car's list. Main thread only.

#include <vector>

namespace fivelane {

struct CarData;

/// One car's colours: three lists of the same length.
struct ColorData {
    static constexpr int Free = 0;  ///< a `ColorLockType`

    int carId = 0;
    std::vector<int> Color, ColorLockType, ColorLockNum;

    static ColorData Of(const CarData& car);
    int Count() const { return static_cast<int>(Color.size()); }
    /// 0 when the car has none.
    int LastFreeColor() const;
};

namespace CarColorTable {

/// Reads the car table, and stores every free colour as unlocked.
void InitColorDic();
/// The colours of a car; none for an unknown one.
const ColorData& ColorsOf(int carId);

/// The colour put into use for that car, else its last free one.
int SelectedColor(int carId);
void SelectColor(int carId, int colorId);

/// A colour of which nothing is stored counts as unlocked.
bool IsUnlocked(int carId, int index);
void Unlock(int carId, int index);

}  // namespace CarColorTable
}  // namespace fivelane
