/*
 * Lets the player browse cars and colours in two centring lists while the car on the road tries
 * them on. A tap only moves a list; the cell that arrives in the middle sets off the change,
 * through setCenter or setColorCenter. The showroom's tempSelectCarid is the car on the road and
 * currentSelectCarId() the saved one, and the colour page offers the colours of the former. The
 * Use buttons save a choice, and ReturnFunc goes back to the saved one.
 */
#include "screens/gameplay/CarSwitcher.h"

#include "audio/playback/SoundEffectManager.h"
#include "core/tables/CarData.h"
#include "core/util/ItemConstData.h"
#include "run/car/PlayerController.h"
#include "run/doors/SelectDoorManager.h"
#include "run/level/GameManager.h"
#include "run/looks/CarModel.h"
#include "screens/cars/CarShopWnd.h"
#include "screens/cars/CarSkill.h"
#include "screens/cars/ColorData.h"
#include "screens/cars/DisplayCarManager.h"
#include "screens/gameplay/GameplayWnd.h"
#include "services/analytics/AnalyticDataHelper.h"
#include "ui/localization/LanguageManager.h"

namespace fivelane {
namespace {

constexpr Stored<bool> OpenSwitchCarRecord{"OpenSwitchCar"};
/// The colour list goes round this many times.
constexpr int ColorLaps = 2;

DisplayCarManager& Showroom() { return *DisplayCarManager::Instance(); }

const CarData& CarAt(int index) { return *Showroom().carDatas.at(index); }

// These are the colours of the car being tried on, which need not be the saved car.
const std::vector<int>& BrowsedColors() { return CarColorTable::ColorsOf(Showroom().tempSelectCarid).Color; }

/// 0 when the car has no colours.
int ColorAt(int index) {
    const std::vector<int>& colors = BrowsedColors();
    // Wraps the index round the laps: with 3 colours the list has 6 cells, and cells 1 and 4 both
    // give colors[1].
    return colors.empty() ? 0 : colors[static_cast<std::size_t>(index) % colors.size()];
}

/// Puts the car on the road, in its saved colour.
void testSwitchCarFunc(int carId) {
    // Records the new car and compares it with the old in one step, so a list that settles on the
    // car already on the road places nothing.
    if (std::exchange(Showroom().tempSelectCarid, carId) == carId) return;
    PlayerController::Instance()->PlaceCar(carId, CarShopWnd::CurrentSelectColorId());
}

void ShowInUse(const CarSwitcher::Page& page, bool inUse) {
    page.inUseMark->SetActive(inUse);
    page.useButton->GetObject().SetActive(!inUse);
}

}  // namespace

void UICarInGameWait::RefreshSelf(int index) const {
    const CarData& car = CarAt(index);
    CarHeadImg->sprite = Sprites::Of(CarPicture(car.Model, CarColorTable::SelectedColor(car.CarId)));
    // Compares with the saved car, so the frame stays put while the player browses.
    SelectFrameGo->SetActive(car.CarId == Showroom().currentSelectCarId());
}

void UIColorInGameWait::RefreshSelf(int index) const {
    ColorImg->color = PaintColor(ColorAt(index));
    // As the list repeats its colours, the saved one is framed in each lap.
    SelectFrameGo->SetActive(ColorAt(index) == CarShopWnd::CurrentSelectColorId());
}

void CarSwitcher::OnCreate() {
    // The lists number their cells from 1, while the indexes used everywhere else start at 0;
    // hence each "number - 1".
    cars.list->Init([](Object& cell, int number) { cell.Require<UICarInGameWait>().RefreshSelf(number - 1); },
                    [this](Object&, int number) {
                        cars.list->SetIndex(number - 1);
                        SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::start);
                    });
    colors.list->Init(
        [](Object& cell, int number) { cell.Require<UIColorInGameWait>().RefreshSelf(number - 1); },
        [this](Object&, int number) { colors.list->SetIndex(number - 1); });
    cars.list->onCentered = [this](Object&, int number) { setCenter(number - 1); };
    colors.list->onCentered = [this](Object&, int number) { setColorCenter(number - 1); };

    // The toggle also reports being switched off, and only the tab that comes on may open its
    // page.
    cars.tab->onValueChanged.Subscribe(*this, [this](bool on) {
        if (on) TabCarFunc();
    });
    colors.tab->onValueChanged.Subscribe(*this, [this](bool on) {
        if (on) OpenSwitchColor();
    });
    cars.useButton->onClick.Subscribe(*this, &CarSwitcher::UseCarFunc);
    colors.useButton->onClick.Subscribe(*this, &CarSwitcher::ColorUseCarFunc);
    for (const auto& button : returnButtons) button->onClick.Subscribe(*this, &CarSwitcher::ReturnFunc);
}

void CarSwitcher::Open(const Page& page) const {
    GameplayWnd::Instance()->NeedHideAndShowGoActiveFunc(false);
    // The panel has to be shown before a caller moves its list, because the centring handlers
    // ignore whatever arrives while it is hidden.
    panel->Show();
    // Pages are told apart by address, so the argument must be the member `cars` or `colors`
    // itself, never a copy.
    for (const Page* each : {&cars, &colors}) each->view->SetActive(each == &page);
    // Set without notice, or the tab's own handler would open the page a second time.
    page.tab->SetOn(true, Notify::No);
}

void CarSwitcher::OpenSwitchCar() {
    AnalyticHelper::FireEvent(Event_Type::click_changecar_btn);
    OpenSwitchCarRecord.Set(true);
    TabCarFunc();
}

void CarSwitcher::TabCarFunc() {
    Open(cars);
    CarShopWnd::ResetCarColor();
    cars.list->ShowList(static_cast<int>(Showroom().carDatas.size()));
    // Starts at the car on the road, which after a visit to the colour page may be one that was
    // browsed but not saved.
    cars.list->SetIndex(Showroom().getIndexByCarId(Showroom().tempSelectCarid));
}

void CarSwitcher::OpenSwitchColor() {
    Open(colors);
    SetCarNameAndButtonState(CarAt(Showroom().getIndexByCarId(Showroom().tempSelectCarid)));
    const std::vector<int>& ids = BrowsedColors();
    colors.list->ShowList(ColorLaps * static_cast<int>(ids.size()));
    const auto saved = std::ranges::find(ids, CarShopWnd::CurrentSelectColorId());
    // Lands in the first lap: if the saved colour is the second of 3, the index is 1 of 6 cells.
    // If the saved colour is not among them, find gives the end, index 3, which wraps round to the
    // first colour.
    colors.list->SetIndex(static_cast<int>(saved - ids.begin()));
}

void CarSwitcher::setCenter(int index) {
    if (!panel->Shown()) return;  // the list may still be gliding
    AnalyticDataHelper::SetButtonClick("200", AnalyticDataHelper::CurrentPage(),
                                       GameManager::Instance().currentSongId);
    const CarData& car = CarAt(index);
    // Trying on changes the road and the showroom's currentCarId, but saves nothing; that takes
    // UseCarFunc.
    testSwitchCarFunc(car.CarId);
    Showroom().currentCarId = car.CarId;
    SetCarNameAndButtonState(car);
}

void CarSwitcher::setColorCenter(int index) const {
    // A colour of 0 means that the car has none, so there is nothing to try on.
    if (!panel->Shown() || ColorAt(index) == 0) return;
    CarShopWnd::RefreshCarColor(ColorAt(index), true);
    SetColorNameAndButtonState(ColorAt(index));
}

void CarSwitcher::SetCarNameAndButtonState(const CarData& car) const {
    cars.name->SetText(car.Name);
    CarProperty->SetText(car.SkillType == CarData::NoSkill ? "" : SkillText(car));
    // Judged against the saved car, so this has to run again after a save for the button to give
    // way to the mark.
    ShowInUse(cars, car.CarId == Showroom().currentSelectCarId());
    colors.tab->interactable = car.ChangeColor != 0;
    LockGo->SetActive(car.ChangeColor == 0);
}

void CarSwitcher::SetColorNameAndButtonState(int colorId) const {
    colors.name->SetText(LanguageManager::GetString(ItemConstData::GetColorName(std::to_string(colorId))));
    ShowInUse(colors, colorId == CarShopWnd::CurrentSelectColorId());
}

void CarSwitcher::UseCarFunc() {
    Log::Info("UseCar");
    const CarData& car = CarAt(cars.list->TargetIndex());
    if (car.CarId == Showroom().currentSelectCarId()) return;
    // The showroom's model is out of sight; it catches up on the way home.
    Showroom().PutIntoUse(car.CarId);
    // Does nothing if centring has already placed this car. It matters when the button is tapped
    // while the list is still on its way to its target.
    testSwitchCarFunc(car.CarId);
    SetCarNameAndButtonState(car);
    // Draws the cells again so that the frame moves to the newly saved car.
    cars.list->Refill();
}

void CarSwitcher::ColorUseCarFunc() {
    Log::Info("UseColor");
    const int colorId = ColorAt(colors.list->TargetIndex());
    if (colorId == 0) return;
    CarShopWnd::SetCurrentSelectColorId(colorId);
    // ChangeCarByDoor paints with this colour, so cars met at the doors take on the new choice
    // too.
    SelectDoorManager::Instance().ColorID = colorId;
    // Has to follow the save, since it puts the car back in its saved colour and would otherwise
    // restore the old one.
    CarShopWnd::ResetCarColor();
    SetColorNameAndButtonState(colorId);
    colors.list->Refill();
    AnalyticDataHelper::SetClickEquip(fmt::format("{}{}", Showroom().currentSelectCarId(), colorId),
                                      AnalyticDataHelper::CurrentPage());
}

void CarSwitcher::ChangeCarByDoor(int carId) {
    PlayerController& player = *PlayerController::Instance();
    // Read before the swap, because PlaceCar may put another object into player.car; the position
    // then goes to the car found there afterwards, and only if PlaceCar reports success.
    const Vec3 place = player.car->transform.LocalPosition();
    if (player.PlaceCar(carId, SelectDoorManager::Instance().ColorID))
        player.car->transform.SetLocalPosition(place);
}

void CarSwitcher::ReturnFunc() {
    Showroom().SyncDisplayCarId();
    // Places a car only if the one on the road is not the saved one. tempSelectCarid is the saved
    // car again by the time the colour is reset.
    testSwitchCarFunc(Showroom().currentSelectCarId());
    ColorReturnFunc();
}

// Leaves tempSelectCarid alone, which is why the browsed car stays; only its colour goes back.
void CarSwitcher::ColorReturnFunc() {
    GameplayWnd::Instance()->NeedHideAndShowGoActiveFunc(true);
    panel->Hide();
    CarShopWnd::ResetCarColor();
}

}  // namespace fivelane
