/*
 * Connects the car row to the showroom and offers free diamonds for an ad. The arrow and use
 * buttons only call the showroom; the row redraws when the showroom raises `RefreshDisplayCar`, or
 * through `ShowCurrentCar` when the row is enabled. The showroom's `currentCarId` is the car on
 * display, and `currentSelectCarId` the one in use.
 */
#include "screens/songlist/UISongPlayer.h"

#include "audio/playback/SoundManager.h"
#include "core/save/DiamondsManager.h"
#include "core/tables/CarData.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Text.h"
#include "run/level/GameManager.h"
#include "screens/cars/CarSkill.h"
#include "screens/cars/DisplayCarManager.h"
#include "services/ads/AdProduct.h"

namespace fivelane {
namespace {

constexpr int FreeDiamonds = 100;

DisplayCarManager& Showroom() { return *DisplayCarManager::Instance(); }

void ButtonBuyForVideo() { SoundManager::Instance()->Play(SoundManager::Sound::buttonDown); }

}  // namespace

void UISongPlayer::OnInit() {
    DiamondsManager& wallet = DiamondsManager::Instance();
    // The amount goes in before the same wallet is asked for the label's text.
    wallet.adRewardAmount = FreeDiamonds;
    adRewardText->SetText(wallet.AdRewardText());
    // The diamonds are granted here, when the ad product reports its finish; the click handler
    // below only plays a sound.
    adProduct->onFinishCallback.Subscribe(*this, [&wallet](AdType) { wallet.AddDiamondsForVideo(); });
    adProduct->GetObject().Require<Button>().onClick.Subscribe(*this, ButtonBuyForVideo);
    adProduct->withoutAd = [] { return !GameManager::Instance().openADS; };

    lastButton->onClick.Subscribe(*this, [] { Showroom().LastDisplayCar(); });
    nextButton->onClick.Subscribe(*this, [] { Showroom().NextDisplayCar(); });
    Use->onClick.Subscribe(*this, [] { Showroom().PutIntoUse(Showroom().currentCarId); });
    Showroom().RefreshDisplayCar.Subscribe(*this, &UISongPlayer::RefreshDisplayCar);
    Showroom().ShowRecommendCarIcon.Subscribe(*this,
                                              [this](bool show) { RecommendCarIcon->SetActive(show); });
}

void UISongPlayer::OnStart() {
    Showroom().SyncDisplayCarId();
    Showroom().DisplayCarById(Showroom().currentCarId);
}

void UISongPlayer::ShowCurrentCar() {
    // An id that the table lacks leaves the row as it was.
    if (const CarData* car = CarDataManager::Instance().GetItem(Showroom().currentCarId))
        RefreshDisplayCar(*car);
}

void UISongPlayer::RefreshDisplayCar(const CarData& car) {
    car.MarkFreeAsUnlocked();
    // One of the two shows at a time: the mark on the car in use, or the button that puts another
    // into use.
    const bool inUse = car.CarId == Showroom().currentSelectCarId();
    Used->SetActive(inUse);
    Use->GetObject().SetActive(!inUse);
    PropertyText->Show(car);
}

}  // namespace fivelane
