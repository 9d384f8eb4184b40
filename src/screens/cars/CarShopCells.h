#pragma once

// The cells of the car shop. Each only shows its state and reports taps; the board decides.

#include <vector>

#include "engine/scene/Object.h"

namespace fivelane {

class Button;
class Image;
class LocalizationText;
class Text;
struct CarData;

/// What both kinds of cell have. Everything in the shop can be used, locked or not.
class ShopCell : public Component {
public:
    /// The cell itself, which browses, and the button that puts it into use.
    Ref<Button> ClickSelectBtn, UseButton;
    Ref<Object> UsedImg, browseFrame;

    void ShowState(bool browsed, bool inUse);
};

class UICar : public ShopCell {
public:
    Ref<Image> LevelIcon, CarHead;
    Ref<Text> CarName;
    /// By `CarData::Cover`, less one.
    std::vector<Ref<Object>> CornerMask;
    const CarData* cardata = nullptr;

    void Fill(const CarData& car);
    /// Also pictures the car in its selected colour.
    void RefreshMyself();

private:
    /// For developers: the L key logs where the second car's cell is.
    void OnFrame() override;
};

class UIColor : public ShopCell {
public:
    Ref<Image> ColorImage;
    Ref<LocalizationText> ColorName;

    void Fill(int colorId);
};

}  // namespace fivelane
