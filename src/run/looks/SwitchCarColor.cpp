/*
 * Paints a car body through its renderer's tint and hands trail and nitro colours to subscribers.
 * The constructor takes a starting colour from the car table; later changes all go through
 * SwitchCarColorMaterialById, which raises `changed`. Body and trail colours are held separately
 * because they can differ.
 */
#include "run/looks/SwitchCarColor.h"

#include <algorithm>

#include "audio/playback/SoundEffectManager.h"
#include "core/tables/CarData.h"
#include "core/util/ItemConstData.h"
#include "core/util/Strings.h"
#include "engine/render/Renderer.h"
#include "run/Seams.h"
#include "run/looks/CarModel.h"

namespace fivelane {
namespace {

struct FittingRoom {
    Event<int> tryOn;
};

// Pairs the two lists by position and takes the first id whose lock is "0": colours 3,5,6 with
// locks 1,0,0 give 5. A null car, no "0", or a "0" beyond the shorter list gives 1.
int FirstFreeColor(const CarData* car) {
    if (!car) return 1;
    const std::vector<int> ids = ParseIntList(car->Color, ',');
    const auto locks = Split(car->ColorLockType, ",");
    const std::size_t index = std::ranges::find(locks, "0") - locks.begin();
    return index < std::min(ids.size(), locks.size()) ? ids[index] : 1;
}

CarColors ColorsOf(int colorId) {
    const std::string id = std::to_string(colorId);
    return {ItemConstData::GetLeftColor(ItemConstData::GetColor16(id)),
            ItemConstData::GetLeftColor(ItemConstData::GetColorOverLifetimeColor(id))};
}

}  // namespace

SwitchCarColor::SwitchCarColor(std::string_view model, MeshRenderer& body) : body(body) {
    const CarData* car = CarDataManager::Instance().GetItemByCarmodel(model);
    if (car) colorIds = ParseIntList(car->Color, ',');
    bodyColorId = FirstFreeColor(car);
    current = ColorsOf(bodyColorId);
    body.tint = PaintColor(bodyColorId);
}

Event<int>& SwitchCarColor::TryOn() { return PerLaunch<FittingRoom>().tryOn; }

void SwitchCarColor::OnStart() {
    TryOn().Subscribe(*this, &SwitchCarColor::SwitchCarColorMaterial);
    const int selected = Garage::Instance().SelectedColorId();
    // A colour put on before the start wins, and a selected colour that this car lacks leaves the
    // constructor's choice in place.
    if (!chosen && std::ranges::count(colorIds, selected)) SwitchCarColorMaterialById(selected, true);
}

void SwitchCarColor::SwitchCarColorMaterialById(int colorId, bool dontEffectSound) {
    chosen = true;
    if (colorId != bodyColorId && std::ranges::count(colorIds, colorId)) {
        if (!dontEffectSound) SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::changeColor);
        bodyColorId = colorId;
        body->tint = PaintColor(colorId);
    }
    // Outside the check above, so the trails follow even an id that leaves the body as it was.
    current = ColorsOf(colorId);
    changed.Raise(current);
}

void SwitchCarColor::SwitchCarColorMaterial(int index) {
    if (index >= 0 && index < std::ssize(colorIds)) SwitchCarColorMaterialById(colorIds[index], false);
}

int SwitchCarColor::SwitchCarColorDefult(int carId) {
    const int colorId = FirstFreeColor(CarDataManager::Instance().GetItem(carId));
    SwitchCarColorMaterialById(colorId, true);
    return colorId;
}

void SwitchCarColor::WhileColored(const Tracked& owner, const std::function<void(const CarColors&)>& apply) {
    // `changed` reports only later switches, so the present colours are handed over first.
    apply(current);
    changed.Subscribe(owner, apply);
}

}  // namespace fivelane
