/*
 * Runs the rating page: a tap on a star sets the number, and the confirm button goes on to the
 * store or just closes the page.
 */
#include "screens/popups/RatePage.h"

#include "core/save/DataManager.h"
#include "core/util/GlobalFunc.h"
#include "engine/CurrentPlatform.h"
#include "engine/canvas/Controls.h"
#include "services/analytics/AnalyticDataHelper.h"
#include "services/remoteconfig/RemoteData.h"

namespace fivelane {

bool RatingOpensStore(int stars, bool android, int remoteRate) {
    // Four stars open the store on iOS with remoteRate 0, but not with 1, and not on Android; five
    // open it in all three cases.
    const bool best = stars == RatePage::MostStars;
    return android ? best : remoteRate == 0 || (remoteRate == 1 && best);
}

void RatePage::OnCreate() {
    for (int stars = 1; const Ref<Button>& star : starButtons)
        star->onClick.Subscribe(*this, [this, num = stars++] { SetStarAcitveNum(num); });
    RateUsSureButton->onClick.Subscribe(*this, &RatePage::SureButtonFunc);
}

void RatePage::Open() {
    AnalyticDataHelper::SetPageShow(Event_DataPage::rate);
    DataManager::PopRateUsDateAndTimes.Set(DataManager::PopRateUsDateAndTimes.Get().Raised());
    ++DataManager::State().PopRateUsTimesDuringThisRunning;
    // The page is reused, so the last visit's stars are put out, and the confirm button stays dead
    // until a star is tapped.
    SetStarAcitveNum(0);
    SetOpen(true);
}

void RatePage::SetStarAcitveNum(int num) {
    starActiveNum = num;
    // With num 3, indexes 0 to 2 light up and 3 and 4 go dark.
    for (int index = 0; const Ref<Object>& star : filledStars) star->SetActive(index++ < num);
    RateUsSureButton->interactable = num > 0;
}

void RatePage::SureButtonFunc() {
    if (RatingOpensStore(starActiveNum, !CurrentPlatform().device.IsIos(),
                         RemoteData::GetInt(RemoteData::Key::Rate)))
        GlobalFunc::RateUs();
    Close();
}

}  // namespace fivelane
