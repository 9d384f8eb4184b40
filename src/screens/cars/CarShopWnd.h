#pragma once

#include "ui/windows/Window.h"

namespace fivelane {

/// The car shop: browse the cars and their colours on the stage, and put them into use.
class CarShopWnd : public Window<CarShopWnd> {
public:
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
};

}  // namespace fivelane
