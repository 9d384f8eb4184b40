/*
 * Fills and repaints the two kinds of shop cell. Fill sets what stays the same while a cell stands
 * for one car or colour, and ShowState sets the marks that change as the player browses and
 * chooses. A car cell works those marks out from the showroom, while a colour cell is told them.
 */
#include "screens/cars/CarShopCells.h"

#include "core/tables/CarData.h"
#include "core/util/ItemConstData.h"
#include "engine/Input.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Text.h"
#include "platform/Log.h"
#include "run/looks/CarModel.h"
#include "screens/cars/ColorData.h"
#include "screens/cars/DisplayCarManager.h"
#include "ui/localization/LocalizationText.h"
#include "ui/widgets/SpriteManager.h"

namespace fivelane {

void ShopCell::ShowState(bool browsed, bool inUse) {
    browseFrame->SetActive(browsed);
    UsedImg->SetActive(inUse);
    UseButton->GetObject().SetActive(!inUse);
}

void UICar::Fill(const CarData& car) {
    cardata = &car;
    GetObject().name = car.Model;
    LevelIcon->sprite = SpriteManager::GetSprite(car.Level);
    CarName->SetText(car.Name);
    // Cover counts from one: 2 shows CornerMask[1] alone, and 0 gives -1, which matches no badge
    // and hides them all.
    for (int badge = 0; badge < std::ssize(CornerMask); ++badge)
        CornerMask[badge]->SetActive(badge == car.Cover - 1);
    car.MarkFreeAsUnlocked();
}

void UICar::RefreshMyself() {
    // Fill must have run before this, since cardata starts out null.
    const DisplayCarManager& showroom = *DisplayCarManager::Instance();
    const int id = cardata->CarId;
    CarHead->sprite = Sprites::Of(CarPicture(cardata->Model, CarColorTable::SelectedColor(id)));
    ShowState(id == showroom.currentCarId, id == showroom.currentSelectCarId());
}

void UICar::OnFrame() {
    constexpr int WatchedCar = 3002;
    if (!cardata || cardata->CarId != WatchedCar || !Input::KeyPressed(Key::L)) return;
    const Vec2 place = CanvasRect::Of(GetObject()).ToScreen({0, 0});
    Log::Error("{}:({:.1f}, {:.1f})", WatchedCar, place.x, place.y);
}

void UIColor::Fill(int colorId) {
    const std::string key = ItemConstData::GetColorName(std::to_string(colorId));
    GetObject().name = key;
    ColorName->SetKey(key);
    ColorImage->color = PaintColor(colorId);
    // The glow takes the paint's colour but keeps its own alpha.
    ColorImage->glow.color = ColorImage->color.WithAlpha(ColorImage->glow.color.a);
}

}  // namespace fivelane
