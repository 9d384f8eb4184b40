// The results board: the end of a run, its numbers and its crowns.

#include "screens/results/GameOverWnd.h"

#include "audio/playback/SoundEffectManager.h"
#include "core/framework/Seams.h"
#include "core/mysongs/SongNames.h"
#include "core/tables/SongData.h"
#include "core/util/ItemConstData.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "run/cameras/CameraManager.h"
#include "run/car/PlayerController.h"
#include "run/doors/SelectDoorManager.h"
#include "run/level/GameManager.h"
#include "run/level/LevelManager.h"
#include "screens/cars/DisplayCarManager.h"
#include "screens/gameplay/GameplayWnd.h"
#include "screens/gameplay/ReviveWnd.h"
#include "screens/results/CountingText.h"
#include "screens/results/DisplayJieSuanCar.h"
#include "screens/results/GameOverNextSong.h"
#include "screens/songlist/UIMainList.h"
#include "services/ads/OpenAdManager.h"
#include "services/analytics/AnalyticDataHelper.h"
#include "services/remoteconfig/RemoteData.h"
#include "ui/localization/LanguageManager.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

constexpr double SecondsBeforeCrowns = 0.1, SecondsACrown = 0.3, SecondsBeforeGifts = 1;

/// The player object outlives the unloading of its level by the rest of the frame, so both are asked.
bool RunIsOpen() { return LevelManager::Instance().isLevelLoaded && PlayerController::Instance(); }

RunResult CloseRun() {
    PlayerController& player = *PlayerController::Instance();
    const SelectDoorManager& doors = SelectDoorManager::Instance();
    player.CalcFreshFinalyScore();
    const RunResult result{.score = player.score,
                           .crowns = player.showTrophyNumber,
                           .notesTaken = player.getNodeCount,
                           .notesInChart = player.Item1101AllCount,
                           .coins = player.GoldNumber,
                           .coinBonus = player.CarPropertyCoinUp,
                           .bet = doors.MileBet,
                           .extraReward = doors.HasExtraReward,
                           .seconds = player.timer};
    OpenAdManager::SetIsFirstInGame(false);
    ReviveWnd::Instance()->isFreeRevive = false;
    GameplayWnd::Instance()->hud.ShowFeverFlag(false);
    GameplayWnd::Instance()->hud.HideTipsChildren();
    LevelManager::Instance().UnloadLoadedLevel();
    ++GameManager::Instance().CurrentPlayedSongNumber;
    return result;
}

void ReportFinish(const RunResult& run, const SongLevelData& song) {
    const float progress = Progress(run, song);
    const int percent = static_cast<int>(std::nearbyint(progress * 100));
    AnalyticHelper::FireEvent(Event_Type::show_SettlementWnd,
                              {AnalyticHelper::UserNew(),
                               {"song_id", GameManager::Instance().currentSongId},
                               {"scene_id", "Demo"},
                               {"percent", fmt::format("{}%", percent)},
                               {"stars", run.crowns}});
    AnalyticDataHelper::Track(Event_DataType::game_finish,
                              {{"song_id", song.SongId},
                               {"song_name", song.Name},
                               {"game_duration", song.SongTime / 1000 * progress},
                               {"process", percent},
                               {"star", run.crowns}});
}

}  // namespace

void GameOverWnd::CallGameOverPanel() {
    if (RunIsOpen()) Show();
}

void GameOverWnd::SetGameOverPaenl() {
    CameraManager::Instance().HideAll();
    CameraManager::Instance().ShowJieSuanCameraCar(true);
    GameManager::Instance().isFinishPanel = true;
    WindowManager::Instance()->ShowBackGround(true);
    if (!RunIsOpen()) return;  // back from a board that was opened from this one
    // What the interstitials after a run go by.
    Log::Info("RemoteConfig_Ad_Show_PlayCount:{}", RemoteData::GetInt(RemoteData::Key::Ad_Show_PlayCount));
    Log::Info("RemoteConfig_Ad_Show_FirstAdiCount:{}",
              RemoteData::GetInt(RemoteData::Key::Ad_Show_FirstAdiCount));

    const SongLevelData& song = *LevelManager::Instance().playSongData;
    run = CloseRun();
    const Earnings earned = Credit(run, song);
    JudgeFreeSong(song, earned);
    ReportFinish(run, song);

    ShowNumbers(song, earned);
    nextSong->Refresh();
    DisplayCarManager::Instance()->isGameOverPanel = true;
    DisplayJieSuanCar::Instance()->DisplayCarById(DisplayCarManager::Instance()->currentSelectCarId());
    offersMade = false;
    RestartRoutine(CrownRoutine, playTrophyAnimation());
}

void GameOverWnd::ShowNumbers(const SongLevelData& song, const Earnings& earned) const {
    // The coin level comes here only when it is ended early, from the pause board.
    const bool coinLevel = song.SongId == SongLevelData::CoinLevelId;
    replayBtn->SetActive(!coinLevel);
    if (coinLevel) {
        LevelName->SetText(Notices::Instance().Text("coin_level"));
    } else {
        ShowTitle(*LevelName, song);
    }
    ThisScore->CountTo(run.score);
    BestScore->SetText(std::to_string(song.ScoreNum()));
    // The label comes first as the line is read, from the right in a right-to-left language.
    BestScore->GetObject().SetSiblingIndex(LanguageManager::rightToLeft() ? 0 : 1);
    bestImage->SetActive(earned.newBest);
    BestScore->GetObject().Parent()->SetActive(!earned.newBest);
    Completion->SetText(fmt::format("{}%", static_cast<int>(Progress(run, song) * 100)));
    // Not a DIY song's `NoteNum`: that counts its rows of gems and doors too, which no run can take as notes.
    Combe->SetText(fmt::format("{}/{}", run.notesTaken, run.notesInChart));
    allComPic->SetActive(run.notesTaken > 0 && run.notesTaken == run.notesInChart);
    AddDiamond->CountTo(earned.diamonds);
    extraReward->SetActive(earned.extraDiamonds > 0);

    hardFlag->SetActive(song.diyType == 0);
    for (int mark = 0; mark < std::ssize(HardLevel); ++mark)
        HardLevel[mark]->SetActive(song.Hard == mark + 1);
}

void GameOverWnd::ShowRecommendedSongs() const {
    constexpr int Count = ItemConstData::GameOverPanelRecommendSongsNumber;
    const std::vector<SongLevelData*>& songs = SongDataManager::Instance().SongLevelDataSortList;
    uimainlist->InitData({songs.begin(), songs.begin() + std::min<long>(Count, std::ssize(songs))}, 0);
}

void GameOverWnd::LightCrowns(int count) const {
    for (int crown = 0; crown < std::ssize(Crowns); ++crown) Crowns[crown]->SetActive(crown < count);
}

Routine GameOverWnd::playTrophyAnimation() {
    SoundEffectManager& sounds = SoundEffectManager::Instance();
    LightCrowns(0);
    co_await Seconds(SecondsBeforeCrowns);
    for (int lit = 1; lit <= run.crowns; ++lit) {
        sounds.PlaySoundEffect(SoundEffectType::trophy);
        LightCrowns(lit);
        co_await Seconds(SecondsACrown);
    }
    sounds.PlaySoundEffect(run.crowns > 0 ? SoundEffectType::cheer : SoundEffectType::SettlementFailed);
    if (run.crowns > 0) SaHuaParticle->Play();
    co_await Seconds(SecondsBeforeGifts);
    MakeOffers();
}

void GameOverWnd::MakeOffers() {
    if (std::exchange(offersMade, true)) return;
    DisplayCarManager& showroom = *DisplayCarManager::Instance();
    showroom.DisplayCarById(showroom.currentSelectCarId());
    OfferGifts();
}

void GameOverWnd::OnShow() {
    GameManager& game = GameManager::Instance();
    ItemConstData::State().IsGameScene = false;
    ShowRecommendedSongs();
    AnalyticDataHelper::SetPageShow(Event_DataPage::result, game.currentSongId);
    game.isCoinLevel = false;
}

// A player who moves on at once must not have the cheer break into the next song.
void GameOverWnd::OnHide() {
    GameManager::Instance().isFinishPanel = false;
    StopRoutine(CrownRoutine);
    LightCrowns(run.crowns);
    SaHuaParticle->Stop();
    SaHuaParticle->Clear();
}

void GameOverWnd::OnLeave(WndName to) {
    // The run's gifts and free song are the player's however soon the board is left; their pages open
    // over the next board. The board is still the current one here, as the pages ask.
    StopRoutine(CrownRoutine);
    MakeOffers();
    GameManager& game = GameManager::Instance();
    game.IsPlaying = false;
    if (to == WndName::level) game.UserIsFirst = false;
    CameraManager::Instance().ShowJieSuanCameraCar(false);
}

}  // namespace fivelane
