#pragma once

#include "engine/canvas/CenteringList.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/windows/GuiRectAnim.h"

namespace fivelane {

struct CarData;

/// A cell of the switcher's car list. Its frame marks the saved car.
class UICarInGameWait : public Component {
public:
    Ref<Image> CarHeadImg;
    Ref<Object> SelectFrameGo;

    void RefreshSelf(int index) const;
};

/// A cell of the switcher's colour list. Its frame marks the saved colour.
class UIColorInGameWait : public Component {
public:
    Ref<Image> ColorImg;
    Ref<Object> SelectFrameGo;

    void RefreshSelf(int index) const;
};

/// The prepare screen's lists of cars and colours. The car on the road tries on whatever is in the middle;
/// "Use" keeps it, and closing puts the saved choice back. Nothing is locked here.
class CarSwitcher : public Component {
public:
    /// What the car page and the colour page each have.
    struct Page {
        Ref<Object> view;
        Ref<CenteringList> list;
        Ref<Text> name;
        Ref<Button> useButton;
        Ref<Object> inUseMark;
        Ref<Toggle> tab;
    };

    Ref<GuiRectAnim> panel;
    Page cars, colors;
    Ref<Text> CarProperty;
    /// Over the colour tab of a car that has one colour only.
    Ref<Object> LockGo;
    /// All of them close it.
    std::vector<Ref<Button>> returnButtons;

    void OpenSwitchCar();
    void OpenSwitchColor();
    void ReturnFunc();
    /// Closes it from the colour list, and leaves the browsed car on the road in its saved colour.
    void ColorReturnFunc();
    /// Swaps the car where it stands, and keeps its colour.
    static void ChangeCarByDoor(int carId);

private:
    void OnCreate() override;

    void Open(const Page& page) const;
    void TabCarFunc();
    void setCenter(int index);
    void setColorCenter(int index) const;
    void UseCarFunc();
    void ColorUseCarFunc();
    void SetCarNameAndButtonState(const CarData& car) const;
    void SetColorNameAndButtonState(int colorId) const;
};

}  // namespace fivelane
