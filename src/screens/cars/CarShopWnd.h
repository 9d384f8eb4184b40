#pragma once

#include <functional>
#include <vector>

#include "ui/windows/Window.h"

namespace fivelane {

class CarSkillLine;
class ScrollView;
class Text;
class Toggle;
class UICar;
class UIColor;

/// The car shop: browse the cars and their colours on the stage, and put them into use.
class CarShopWnd : public Window<CarShopWnd> {
public:
    Ref<Toggle> TabCarButton, TabColorButton;
    /// Marks the colour tab while the browsed car has no choice of colours.
    Ref<Object> ColorLock;
    Ref<Object> RedPointImg;
    /// The two tabs' lists, and the parents of their cells.
    Ref<ScrollView> GarageGo;
    Ref<Object> ColorGO, CarContent, ColorContent;
    /// Each builds one cell under its argument.
    std::function<Object&(Object&content)> CarModel, ColorModel;
    /// Of the car on the stage.
    Ref<Text> shownName;
    Ref<CarSkillLine> shownSkill;

    WndName Name() const override { return WndName::carShop; }

    /// The selected colour of the car in view: the showroom's on the song list and in the shop, elsewhere
    /// the one on the road.
    static int CurrentSelectColorId();
    /// Saves it for the showroom's car in the shop, and elsewhere for the one on the road.
    static void SetCurrentSelectColorId(int colorId);
    /// Every car model drops the colour it was trying on.
    static void ResetCarColor() { RefreshCarColor(CurrentSelectColorId(), false); }
    /// Paints every active car model.
    static void RefreshCarColor(int colorId, bool withSound);

    static bool NeedShowRedPoint();
    void SetNeedShowRedPoint(bool show);

private:
    bool OnInit() override;
    void OnPrepare() override;

    void MakeCarCells();
    void RefreshCars();
    void TryShowCar(UICar& cell);
    void UseButtonFuc(UICar& cell);
    void Browsed(UICar& cell);

    void SwitchCarPanel();
    void SwitchCarColorPanel();
    void SetCarColorGOActive(bool active);

    void RefreshColorShopSelectFrame();
    void AddColorCell();
    void MarkColors(int browsedColorId);
    /// Tries the colour on; the next also keeps it.
    void ClickUIFunc(int index);
    void UseFunc(int index);

    std::vector<Ref<UICar>> carCells;
    std::vector<Ref<UIColor>> colorCells;
};

void AddCarShopBoard();

}  // namespace fivelane
