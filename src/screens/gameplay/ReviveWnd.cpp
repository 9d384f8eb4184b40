/*
 * Runs the board that offers a revive after a crash, beside a countdown of five segments. The
 * player can revive, free or through a rewarded ad, decline, or play the level again, and an
 * unanswered countdown leads to the results. Every path out stops the one countdown routine first,
 * so that it cannot open the results on top of another choice. A successful revive hands over to
 * the continue board.
 */
#include "screens/gameplay/ReviveWnd.h"

#include "audio/playback/SoundEffectManager.h"
#include "core/save/DataManager.h"
#include "core/tables/CarData.h"
#include "core/tables/SongData.h"
#include "run/car/PlayerController.h"
#include "run/doors/SelectDoorManager.h"
#include "run/level/GameManager.h"
#include "run/level/LevelManager.h"
#include "run/looks/CarModel.h"
#include "run/looks/SwitchCarColor.h"
#include "screens/gameplay/ContinueWnd.h"
#include "screens/gameplay/GameplayWnd.h"
#include "services/ads/AdGates.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticDataHelper.h"
#include "services/remoteconfig/RemoteData.h"

namespace fivelane {
namespace {

// The second name labels the delayed call, so that `OnHide` can cancel exactly that one.
constexpr std::string_view CountDownRoutine = "CountDown", OfferNoThanks = "noThanks";
constexpr double NoThanksDelay = 2;

int SongId() { return GameManager::Instance().currentSongId; }

/// Null when the table does not have the car.
SpritePtr PictureOfCrashedCar() {
    // The table gives the model by car id, but the colour is read from the car in the run, which
    // must still exist at this point.
    const CarData* row = CarDataManager::Instance().GetItem(SelectDoorManager::Instance().CarID);
    const int colorId = PlayerController::Instance()->car->Require<SwitchCarColor>().ColorId();
    return row ? Sprites::Of(CarPicture(row->Model, colorId)) : nullptr;
}

void ReportPlayType(Event_Type event, const char* playType) {
    AnalyticHelper::FireEvent(event, {{"play_type", playType}, {"song_id", SongId()}});
}

void ReportAdPosition(Event_Type event, std::string_view kind) {
    AnalyticHelper::FireEvent(event, {{"ad_position", NameOf(GameStatus::Instance().CurrentBoard())},
                                      {"ad_position_type", fmt::format("{}_{}", kind, SongId())}});
}

void ReportUnlock(bool success) {
    AnalyticDataHelper::SetCoinlockAndAdvlock(UnlockType::ADV, false, success, AdSituation::Revive, nullptr,
                                              "", AnalyticDataHelper::CurrentPage());
}

void ReportProgress() {
    const SongLevelData* song = LevelManager::Instance().playSongData;
    // Without a song, or with a length of zero, there is nothing to divide by and the report is
    // skipped.
    if (!song || song->SongTime <= 0) return;
    // The timer counts seconds and is scaled to the unit of `SongTime`. At 30 s in a song of
    // 120000, the result is 0.25.
    const double process = PlayerController::Instance()->timer * 1000 / song->SongTime;
    AnalyticDataHelper::Track(Event_DataType::click_revive,
                              {{"song_id", song->SongId}, {"process", process}, {"song_name", song->Name}});
}

void ReportReviveTap() {
    ReportPlayType(Event_Type::btn_revive_adrevive, "normal");
    ReportAdPosition(Event_Type::adv_button_click, "song");
    ReportPlayType(Event_Type::btn_revive_adrevive, "1");
    ReportProgress();
    AnalyticDataHelper::SetButtonClick("500", Event_DataPage::ingame, SongId());
}

void ReportReward() {
    ReportAdPosition(Event_Type::adv_show_success, "revive");
    ReportPlayType(Event_Type::adv_show_success, "1");
    // Only this event needs the song's data. The others are sent even when no song is loaded.
    if (const SongLevelData* song = LevelManager::Instance().playSongData) {
        AnalyticDataHelper::Track(Event_DataType::click_revive_success,
                                  {{"song_id", song->SongId}, {"song_name", song->Name}});
    }
    ReportUnlock(true);
}

void CalCulateRevivePopAdiOpenTimes() {
    DataManager::RevivePopAdiAndTimes.Set(DataManager::RevivePopAdiAndTimes.Get().Raised());
}

}  // namespace

bool ReviveWnd::OnInit() {
    ReviveBtn->onClick.Subscribe(*this, &ReviveWnd::Revive);
    noThanks->onClick.Subscribe(*this, &ReviveWnd::NoThanks);
    PlayAgainBtn->onClick.Subscribe(*this, &ReviveWnd::PlayAgain);
    AdsManager::Instance().reviveInterstitialShown.Subscribe(*this, CalCulateRevivePopAdiOpenTimes);
    // Once the interstitial has closed, the rest of the countdown must not carry the player to the
    // results.
    AdsManager::Instance().reviveInterstitialClosed.Subscribe(*this, [this] {
        Log::Info("插屏结束回调");
        StopCountDown();
    });
    return true;
}

void ReviveWnd::InitReviveWnd() {
    Log::Info("RemoteConfig_Ad_Show_FreeRevive:{}", RemoteData::GetInt(RemoteData::Key::Ad_Show_FreeRevive));
    Log::Info("当前免费复活次数:{}", FreeRevive.Get());
    // Cleared before each showing, so a tap from an earlier crash does not affect the new
    // countdown.
    isClickRevive = false;
    noThanks->GetObject().SetActive(false);
    // The button to decline appears after two seconds. On a free revive it stays hidden.
    if (!isFreeRevive) After(NoThanksDelay, OfferNoThanks, [this] { noThanks->GetObject().SetActive(true); });
}

void ReviveWnd::OnShow() {
    StartCountDown();
    AnalyticDataHelper::SetPageShow(Event_DataPage::revive, SongId());
    AdsManager::Instance().ShowBanner();
    const GameplayHud& hud = GameplayWnd::Instance()->hud;
    hud.HideTipsChildren();
    track->CopyFrom(*hud.track);
    CarImg->sprite = PictureOfCrashedCar();
}

void ReviveWnd::OnHide() {
    StopCountDown();
    // The delayed call would otherwise still switch the button on after the board has gone.
    CancelDelayed(OfferNoThanks);
    AdsManager::Instance().HideBanner();
}

void ReviveWnd::StartCountDown() { RestartRoutine(CountDownRoutine, CountDown()); }

void ReviveWnd::StopCountDown() { StopRoutine(CountDownRoutine); }

Routine ReviveWnd::CountDown() {
    for (const auto& segment : Jindu) segment->SetActive(true);
    // Counts 4 down to 0, so the segments go out from the last to the first and the routine ends
    // after five seconds. `Jindu` needs at least `CountFrom` entries.
    for (int left = CountFrom - 1; left >= 0; --left) {
        co_await Seconds(1);
        SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::revive);
        Jindu[left]->SetActive(false);
    }
    // A player who has asked for a revive is not sent to the results against their will.
    if (std::exchange(isClickRevive, false)) co_return;
    co_await NextFrame();
    RunBoards::Instance().CallGameOverPanel();
}

void ReviveWnd::Revive() {
    ReportReviveTap();
    isClickRevive = true;
    PlayerController::Instance()->ClearRoadAhead();
    // Stopped before the ad is requested, because the countdown could otherwise run out while the
    // ad is showing.
    StopCountDown();
    // A free revive needs no ad and goes straight to the continue board. It is counted here, as it
    // never reaches `OnAdRewarded`.
    if (isFreeRevive) {
        ContinueWnd::Instance()->StartContinuePanel();
        return FreeRevive.Add(1);
    }
    AdsManager::Instance().AnnounceRequest(Event_DataPage::revive, AdSituation::Revive);
    ReportUnlock(false);
    // The outcome arrives later in `OnAdRewarded`, and nothing is granted before then.
    GlobalFunc::ShowRewardAd(AdType::FreeRevive, *this);
}

void ReviveWnd::OnAdRewarded(bool rewarded) {
    // Without a reward the board is still open, and the player gets a full new countdown.
    if (!rewarded) return StartCountDown();
    ReportReward();
    ContinueWnd::Instance()->StartContinuePanel();
}

void ReviveWnd::NoThanks() {
    StopCountDown();
    RunBoards::Instance().CallGameOverPanel();
}

// Only reports and stops the countdown. It does not start the run again itself.
void ReviveWnd::ContinueGame() {
    ReportPlayType(Event_Type::btn_revive_adrevive_success, "normal");
    ReportProgress();
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::click);
    StopCountDown();
}

void ReviveWnd::PlayAgain() {
    StopCountDown();
    GlobalFunc::ShowIntersAd(AdType::FreeRevive);
    // The old level is unloaded before the reload builds a new one.
    LevelManager::Instance().UnloadLoadedLevel();
    LevelManager::Instance().ReloadLevel();
}

}  // namespace fivelane
