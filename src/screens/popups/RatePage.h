#pragma once

#include "screens/popups/PopPage.h"

namespace fivelane {

class Button;

/// Whether a rating of 1 to 5 stars goes on to the store. `remoteRate` counts off Android only: 0 sends
/// every rating there, 1 only the best, and anything else none.
bool RatingOpensStore(int stars, bool android, int remoteRate);

class RatePage : public PopPage {
public:
    static constexpr int MostStars = 5;

    std::vector<Ref<Button>> starButtons;
    std::vector<Ref<Object>> filledStars;
    Ref<Button> RateUsSureButton;

    void Open();

private:
    void OnCreate() override;
    void SetStarAcitveNum(int num);
    void SureButtonFunc();

    int starActiveNum = 0;
};

}  // namespace fivelane
