#pragma once

#include "screens/songlist/UIMainList.h"

namespace fivelane {

class AdProduct;
class Button;
class CarSkillLine;
struct CarData;

/// The car row: it steps through the showroom's cars and puts one into use.
class UISongPlayer final : public UIItemView {
public:
    Ref<Button> lastButton, nextButton, Use;
    Ref<Object> Used, RecommendCarIcon;
    Ref<CarSkillLine> PropertyText;
    /// The free-diamond button and its amount.
    Ref<AdProduct> adProduct;
    Ref<Text> adRewardText;

private:
    void OnInit() override;
    void OnEnable() override { ShowCurrentCar(); }
    void OnStart() override;

    void ShowCurrentCar();
    void RefreshDisplayCar(const CarData& car);
};

}  // namespace fivelane
