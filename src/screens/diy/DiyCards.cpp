/*
 * Drives the song list's two DIY cells. The entry row keeps no state of its own: a flag in
 * DIYSoundDataManager decides which of its two buttons shows, and a tap either starts the file
 * search or asks for a rewarded ad first. The ad's answer comes back through OnAdRewarded, which
 * then takes the free path. The saved card passes its record to PlayDiySong.
 */
#include "screens/diy/DiyCards.h"

#include "audio/diy/DIYSoundDataManager.h"
#include "core/framework/Seams.h"
#include "core/mysongs/SongNames.h"
#include "engine/canvas/Controls.h"
#include "run/level/GameManager.h"
#include "screens/diy/DiyBoards.h"
#include "screens/diy/DiySongLoad.h"
#include "screens/diy/SongScan.h"
#include "services/ads/AdGates.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticHelper.h"
#include "ui/widgets/Visibility.h"

namespace fivelane {
namespace {

/// The ways to ask for a DIY song, as analytics numbers them.
constexpr int ByAd = 1, ForFree = 2;

}  // namespace

void UISongDIY::OnInit() {
    freePlayBtn->onClick.Subscribe(*this, &UISongDIY::OnFreeBtnClick);
    addPlayBtn->onClick.Subscribe(*this, &UISongDIY::OnPlayBtnClick);
    DIYSoundDataManager::Instance().OnCanPlayDIYChange.Subscribe(*this, &UISongDIY::OnStateChange);
}

// Reads the state as well as subscribing to it, since the subscription tells only of changes.
void UISongDIY::OnEnable() {
    const DIYSoundDataManager& sounds = DIYSoundDataManager::Instance();
    OnStateChange(sounds.CanPlayDIY());
    flag->SetActive(sounds.FirstPoint());
}

void UISongDIY::OnStateChange(bool canPlay) {
    freePlayBtn->GetObject().SetActive(canPlay);
    addPlayBtn->GetObject().SetActive(!canPlay);
}

void UISongDIY::OnFreeBtnClick() {
    GlobalFunc::GetPerMissionScanning();
    AnalyticHelper::FireEvent(Event_Type::btn_main_playmysong, {{"type", ForFree}});
}

// With DiyAds off, the tap only sets the flag: no ad, no search and no analytics event.
void UISongDIY::OnPlayBtnClick() {
    if (!GameManager::Instance().DiyAds) return DIYSoundDataManager::Instance().SetCanPlayDIY(true);
    AdsManager::Instance().AnnounceRequest(Event_DataPage::main, AdSituation::DiySong);
    GlobalFunc::ShowRewardAd(AdType::diySound, *this);
    AnalyticHelper::FireEvent(Event_Type::btn_main_playmysong, {{"type", ByAd}});
}

// A rewarded tap reports btn_main_playmysong twice, first with type 1 from OnPlayBtnClick and then
// with type 2 from OnFreeBtnClick.
void UISongDIY::OnAdRewarded(bool rewarded) {
    if (!rewarded) return;
    OnFreeBtnClick();
    DIYSoundDataManager::Instance().SetCanPlayDIY(true);
    AnalyticHelper::FireEvent(Event_Type::adv_show_success,
                              {{"ad_position", "main_mysong"}, {"ad_position_type", "mysong"}});
    DIYSoundDataManager::Instance().SetFirstPoint(false);  // the dot goes from the next showing on
}

void UISongSavedDIY::OnInit() {
    playBtn->onClick.Subscribe(*this, [this] {
        // The record is looked up at the tap, not captured at OnInit, so the button follows
        // whatever item the cell holds by then.
        if (const auto* record = std::get_if<DIYData>(&Data()))
            PlayDiySong(record->audioPath, record->songName, WndName::level);
    });
}

void UISongSavedDIY::OnUpdate() {
    const auto* record = std::get_if<DIYData>(&Data());
    cupList->SetNum(record ? record->cup : 0);
    if (record) ShowTitle(*songName, *record);
}

}  // namespace fivelane
