/*
 * Runs the shop's two tabs over state that the showroom and the colour table hold. A tap on a car
 * changes the car on show, and the car cells and caption are then repainted from the showroom. A
 * tap on a colour is raised for the models to try on, and the use button also saves it. Car cells
 * are made at the first opening; colour cells are added as needed and filled again for another
 * car. RefreshColorShopSelectFrame has to run before MarkColors, which expects a cell for each
 * colour.
 */
#include "screens/cars/CarShopWnd.h"

#include "core/framework/Seams.h"
#include "core/save/Stored.h"
#include "core/tables/CarData.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "run/looks/SwitchCarColor.h"
#include "screens/cars/CarShopCells.h"
#include "screens/cars/CarSkill.h"
#include "screens/cars/ColorData.h"
#include "screens/cars/DisplayCarManager.h"
#include "services/analytics/AnalyticDataHelper.h"

namespace fivelane {
namespace {

constexpr Stored<bool> RedPointFlag{"needShowRedPoint"};

DisplayCarManager& Showroom() { return *DisplayCarManager::Instance(); }

const CarData* BrowsedCar() { return CarDataManager::Instance().GetItem(Showroom().currentCarId); }

const ColorData& BrowsedColors() { return CarColorTable::ColorsOf(Showroom().currentCarId); }

int CarInView(bool inShowroom) { return inShowroom ? Showroom().currentCarId : Showroom().tempSelectCarid; }

}  // namespace

int CarShopWnd::CurrentSelectColorId() {
    const WndName board = GameStatus::Instance().CurrentBoard();
    return CarColorTable::SelectedColor(CarInView(board == WndName::level || board == WndName::carShop));
}

void CarShopWnd::SetCurrentSelectColorId(int colorId) {
    CarColorTable::SelectColor(CarInView(GameStatus::Instance().CurrentBoard() == WndName::carShop), colorId);
}

void CarShopWnd::RefreshCarColor(int colorId, bool withSound) {
    // The test refuses each object, so the search does not stop at the first model but reaches
    // them all.
    Scenes::FindWhere([=](Object& each) {
        if (auto* model = each.Get<SwitchCarColor>()) model->SwitchCarColorMaterialById(colorId, !withSound);
        return false;
    });
}

bool CarShopWnd::NeedShowRedPoint() { return RedPointFlag.Get(); }

void CarShopWnd::SetNeedShowRedPoint(bool show) {
    RedPointImg->SetActive(show);
    RedPointFlag.Set(show);
}

bool CarShopWnd::OnInit() {
    AnalyticHelper::FireEvent(Event_Type::show_ShopWnd, {AnalyticHelper::UserNew()}, true);
    TabCarButton->onValueChanged.Subscribe(*this, [this](bool on) {
        if (on) SwitchCarPanel();
    });
    TabColorButton->onValueChanged.Subscribe(*this, [this](bool on) {
        if (on) SwitchCarColorPanel();
    });
    RedPointImg->SetActive(NeedShowRedPoint());
    return true;
}

void CarShopWnd::OnPrepare() {
    AnalyticDataHelper::SetPageShow(Event_DataPage::shop);
    if (carCells.empty()) MakeCarCells();
    SetNeedShowRedPoint(false);
    SwitchCarPanel();
}

// Cars

void CarShopWnd::MakeCarCells() {
    for (const CarData* car : Showroom().carDatas) {
        UICar& cell = CarModel(*CarContent).Require<UICar>();
        cell.Fill(*car);
        // The handlers hold the cell itself and not its place in carCells, so the vector may grow.
        cell.ClickSelectBtn->onClick.Subscribe(*this, [this, &cell] { TryShowCar(cell); });
        cell.UseButton->onClick.Subscribe(*this, [this, &cell] { UseButtonFuc(cell); });
        carCells.emplace_back(cell);
    }
}

void CarShopWnd::RefreshCars() {
    for (const Ref<UICar>& cell : carCells) cell->RefreshMyself();
    const CarData* car = BrowsedCar();
    // With an unknown car the cells are still repainted, but the caption keeps its last content.
    if (!car) return;
    ColorLock->SetActive(car->ChangeColor == 0);
    shownName->SetText(car->Name);
    shownSkill->Show(*car);
}

void CarShopWnd::TryShowCar(UICar& cell) {
    Showroom().DisplayCarById(cell.cardata->CarId);
    Browsed(cell);
}

void CarShopWnd::UseButtonFuc(UICar& cell) {
    Showroom().PutIntoUse(cell.cardata->CarId);
    Browsed(cell);
}

void CarShopWnd::Browsed(UICar& cell) {
    RefreshCars();
    GarageGo->Reveal(CanvasRect::Of(cell.GetObject()));
}

// Tabs

void CarShopWnd::SwitchCarPanel() {
    // A colour that was merely tried on must not stay on the models once the colour tab is left.
    ResetCarColor();
    SetCarColorGOActive(false);
    RefreshCars();
}

void CarShopWnd::SwitchCarColorPanel() {
    AnalyticHelper::FireEvent(Event_Type::show_shop_color, {}, true);
    const CarData* car = BrowsedCar();
    const bool hasColors = car && car->ChangeColor != 0;
    if (hasColors) RefreshColorShopSelectFrame();
    // A car without a choice of colours sends the player back to the car tab.
    SetCarColorGOActive(hasColors);
}

// Notify::No keeps the toggles from calling the Switch methods again, which end up here
// themselves.
void CarShopWnd::SetCarColorGOActive(bool active) {
    (active ? TabColorButton : TabCarButton)->SetOn(true, Notify::No);
    ColorGO->SetActive(active);
    GarageGo->GetObject().SetActive(!active);
}

// Colours

void CarShopWnd::RefreshColorShopSelectFrame() {
    const ColorData& colors = BrowsedColors();
    while (std::ssize(colorCells) < colors.Count()) AddColorCell();
    // Cells are kept for reuse: after a car with six colours, one with four fills the first four
    // and hides the other two.
    for (int index = 0; index < std::ssize(colorCells); ++index) {
        colorCells[index]->GetObject().SetActive(index < colors.Count());
        if (index < colors.Count()) colorCells[index]->Fill(colors.Color[index]);
    }
    MarkColors(CurrentSelectColorId());
}

void CarShopWnd::AddColorCell() {
    const int index = static_cast<int>(colorCells.size());
    UIColor& cell = ColorModel(*ColorContent).Require<UIColor>();
    // Bound to the index, since the same cell stands for another colour id once another car is
    // browsed.
    cell.ClickSelectBtn->onClick.Subscribe(*this, [this, index] { ClickUIFunc(index); });
    cell.UseButton->onClick.Subscribe(*this, [this, index] { UseFunc(index); });
    colorCells.emplace_back(cell);
}

void CarShopWnd::MarkColors(int browsedColorId) {
    const int selected = CurrentSelectColorId();
    // With colours 11, 12 and 13, browsing 12 while 11 is in use frames the second cell and marks
    // the first.
    for (int index = 0; const int colorId : BrowsedColors().Color)
        colorCells.at(index++)->ShowState(colorId == browsedColorId, colorId == selected);
}

void CarShopWnd::ClickUIFunc(int index) {
    MarkColors(BrowsedColors().Color.at(index));
    SwitchCarColor::TryOn().Raise(index);
}

void CarShopWnd::UseFunc(int index) {
    const int colorId = BrowsedColors().Color.at(index);
    // Saved before ClickUIFunc, because MarkColors reads the selection back; the other way round
    // the old colour would still be marked as in use.
    SetCurrentSelectColorId(colorId);
    AnalyticDataHelper::SetClickEquip(fmt::format("{}{}", Showroom().currentCarId, colorId),
                                      AnalyticDataHelper::CurrentPage());
    ClickUIFunc(index);
}

}  // namespace fivelane
