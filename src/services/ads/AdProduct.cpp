/*
 * Asks for a rewarded ad on a button tap and raises `onFinishCallback` only when the answer is a
 * grant, whether it comes from `withoutAd` or from `AdsManager`.
 */
#include "services/ads/AdProduct.h"

#include "engine/canvas/Controls.h"
#include "engine/scene/Object.h"
#include "services/ads/AdsManager.h"

namespace fivelane {

void AdProduct::OnCreate() {
    GetObject().Require<Button>().onClick.Subscribe(*this, &AdProduct::OnRequestClick);
}

void AdProduct::OnRequestClick() {
    if (withoutAd && withoutAd()) return OnAdRewarded(true);
    AdsManager::Instance().ShowRewardAds(requestType, this, true);
}

void AdProduct::OnAdRewarded(bool rewarded) {
    if (rewarded) onFinishCallback.Raise(requestType);
}

}  // namespace fivelane
