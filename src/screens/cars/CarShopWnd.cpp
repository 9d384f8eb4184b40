#include "screens/cars/CarShopWnd.h"

#include "core/framework/Seams.h"
#include "run/looks/SwitchCarColor.h"
#include "screens/cars/ColorData.h"
#include "screens/cars/DisplayCarManager.h"

namespace fivelane {
namespace {

int CarInView(bool inShowroom) {
    const DisplayCarManager& showroom = *DisplayCarManager::Instance();
    return inShowroom ? showroom.currentCarId : showroom.tempSelectCarid;
}

}  // namespace

int CarShopWnd::CurrentSelectColorId() {
    const WndName board = GameStatus::Instance().CurrentBoard();
    return CarColorTable::SelectedColor(CarInView(board == WndName::level || board == WndName::carShop));
}

void CarShopWnd::SetCurrentSelectColorId(int colorId) {
    CarColorTable::SelectColor(CarInView(GameStatus::Instance().CurrentBoard() == WndName::carShop), colorId);
}

void CarShopWnd::RefreshCarColor(int colorId, bool withSound) {
    Scenes::FindWhere([=](Object& each) {
        if (auto* model = each.Get<SwitchCarColor>()) model->SwitchCarColorMaterialById(colorId, !withSound);
        return false;
    });
}

}  // namespace fivelane
