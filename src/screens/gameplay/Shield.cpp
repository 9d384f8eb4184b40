/*
 * Runs the shield offer as a switch between three parts, the two buttons and the mark of
 * completion, of which ShowOnly leaves one active. One button stores the flag, turns the offer to
 * its other button and opens the popup; the other goes straight to OnAdRewarded, where the shields
 * are added to the player.
 */
#include "screens/gameplay/Shield.h"

#include "audio/playback/SoundEffectManager.h"
#include "core/save/Stored.h"
#include "run/Seams.h"
#include "run/car/PlayerController.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticDataHelper.h"

namespace fivelane {
namespace {

constexpr Stored<bool> GetShield{"GetShield"};

}  // namespace

void Shield::OnCreate() {
    newuserBtn->onClick.Subscribe(*this, &Shield::PopGetShieldPanel);
    olduserBtn->onClick.Subscribe(*this, &Shield::AdsFunc);
}

void Shield::ShowOnly(const Object& shown) const {
    // Parts are matched by address, so an object that is none of these three would turn them all
    // off.
    for (Object* part : {&newuserBtn->GetObject(), &olduserBtn->GetObject(), complete.Get()})
        part->SetActive(part == &shown);
}

void Shield::AdsFunc() {
    AnalyticDataHelper::SetButtonClick("202", AnalyticDataHelper::CurrentPage());
    AdsManager::Instance().AnnounceRequest(Event_DataPage::prepare, AdSituation::Shield);
    AnalyticHelper::FireEvent(Event_Type::click_item_btn);
    // The grant happens within the click itself.
    OnAdRewarded(true);
}

void Shield::PopGetShieldPanel() {
    AnalyticHelper::FireEvent(Event_Type::click_item_btn);
    // Turns the offer to the direct button before the popup opens, so that is what lies beneath
    // it.
    Init();
    GetShield.Set(true);
    RunBoards::Instance().ShowShieldPop(*this);
}

void Shield::OnAdRewarded(bool rewarded) {
    // Without a reward the offer stays as it was and can be tapped again.
    if (!rewarded) return;
    GetShield.Set(true);
    ShowOnly(*complete);
    AnalyticDataHelper::SetCoinlockAndAdvlock(UnlockType::ADV, false, true, AdSituation::Shield, nullptr, "",
                                              AnalyticDataHelper::CurrentPage());
    AnalyticHelper::FireEvent(Event_Type::click_item_success);
    // Adds to what the player holds: 1 shield becomes 3.
    PlayerController::Instance()->ShieldNumber += Granted;
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::cup);
}

}  // namespace fivelane
