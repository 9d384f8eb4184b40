/*
 * Offers shields before a run and adds them to the player object's `ShieldNumber`, which obstacles
 * then use up. One button opens a popup and the other leads straight to the grant in
 * `OnAdRewarded`. `Offer` switches the controls between the open offer and the granted state.
 */
#include "run/car/Shield.h"

#include "audio/playback/SoundEffectManager.h"
#include "core/save/Stored.h"
#include "engine/canvas/Controls.h"
#include "run/Seams.h"
#include "run/car/PlayerController.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticDataHelper.h"

namespace fivelane {
namespace {

constexpr int ShieldsGranted = 2;
/// The player has seen the offer.
constexpr Stored<bool> GetShield{"GetShield"};

}  // namespace

void Shield::OnStart() {
    newuserBtn->onClick.Subscribe(*this, &Shield::PopGetShieldPanel);
    olduserBtn->onClick.Subscribe(*this, &Shield::AdsFunc);
}

// `newuserBtn` is hidden in both states; exactly one of `olduserBtn` and `complete` is active.
void Shield::Offer(bool open) const {
    newuserBtn->GetObject().SetActive(false);
    olduserBtn->GetObject().SetActive(open);
    complete->SetActive(!open);
}

void Shield::AdsFunc() {
    AnalyticDataHelper::SetButtonClick("202", AnalyticDataHelper::CurrentPage());
    AdsManager::Instance().AnnounceRequest(Event_DataPage::prepare, AdSituation::Shield);
    AnalyticHelper::FireEvent(Event_Type::click_item_btn);
    OnAdRewarded(true);
}

// Grants nothing itself: it reopens the offer and hands this object to the popup.
void Shield::PopGetShieldPanel() {
    AnalyticHelper::FireEvent(Event_Type::click_item_btn);
    GetShield.Set(true);
    Offer(true);
    RunBoards::Instance().ShowShieldPop(*this);
}

// A false result changes nothing. Shields add up, so a player holding one ends with three.
void Shield::OnAdRewarded(bool rewarded) {
    if (!rewarded) return;
    GetShield.Set(true);
    Offer(false);
    AnalyticDataHelper::SetCoinlockAndAdvlock(UnlockType::ADV, false, true, AdSituation::Shield, nullptr, "",
                                              AnalyticDataHelper::CurrentPage());
    AnalyticHelper::FireEvent(Event_Type::click_item_success);
    PlayerController::Instance()->ShieldNumber += ShieldsGranted;
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::cup);
}

}  // namespace fivelane
