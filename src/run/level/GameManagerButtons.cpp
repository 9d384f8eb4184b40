// The run controller: the boards' buttons, the way home, and the interstitials asked for on the way.

#include "core/save/DataManager.h"
#include "core/util/ItemConstData.h"
#include "engine/Messages.h"
#include "run/Seams.h"
#include "run/cameras/CameraManager.h"
#include "run/level/GameManager.h"
#include "run/level/LevelManager.h"
#include "run/level/MenuMusic.h"
#include "services/ads/AdGates.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticDataHelper.h"
#include "services/remoteconfig/RemoteData.h"

namespace fivelane {
namespace {

constexpr float SecondsBetweenInterstitials = 20;
constexpr int InterstitialsADay = 2;  // of each kind
constexpr int CrownsForFreeSong = 4;

WndName CurrentBoard() { return GameStatus::Instance().CurrentBoard(); }

/// Asks for an interstitial and counts it under today's `counter`, unless the day's limit is reached.
bool RequestWithinDailyLimit(std::string_view counter, AdType type) {
    // The date is part of the key, so each day counts under an entry of its own and no counter has
    // to be reset at midnight.
    const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(Time::Calendar())};
    const std::string key =
        fmt::format("{}{:04}:{:02}:{:02}", counter, static_cast<int>(today.year()),
                    static_cast<unsigned>(today.month()), static_cast<unsigned>(today.day()));
    const Stored<int> requests{key};
    // Stored counts of 0 and 1 let the request through; from 2 on it is refused.
    if (requests.Get() >= InterstitialsADay) return false;
    GlobalFunc::ShowIntersAd(type);
    // Counts the request itself, whether or not an ad came of it.
    requests.Add(1);
    return true;
}

}  // namespace

// The threshold depends on whether the player has ever started a coin level. The comparison
// includes it: with a threshold of 3, the third counted song makes the level due.
bool GameManager::CoinLevelIsDue() {
    const auto needed = DataManager::IsPlayedCoinLevel.Get() ? RemoteData::Key::PlayedCoinLevelNeedNumber
                                                             : RemoteData::Key::NoPlayedCoinLevelNeedNumber;
    return DataManager::CoinLevelPlayedNumber.Get() >= RemoteData::GetInt(needed);
}

bool GameManager::HasCrownsForFreeSong() {
    return DataManager::TempTrophyNumber.Get() >= CrownsForFreeSong &&
           SelectedChannel() == ItemConstData::FreeSong;
}

void GameManager::ListenToButtons() {
    using enum GameMessageType;
    const auto on = [this](GameMessageType type, std::function<void(GameManager&)> handler) {
        // `handler` is captured by copy because the parameter of `on` is gone by the time a
        // message arrives.
        Messages::Listen(*this, NameOf(type), [this, handler](const Message&) { handler(*this); });
    };
    on(GAME_PAUSE, &GameManager::OnClickSetPause);
    on(GAME_RESUME, &GameManager::OnClickResume);
    on(GAME_RESTART, &GameManager::OnClickGameRestart);
    on(GAME_NEXT, &GameManager::OnClickNextSongButton);
    on(UI_BACK_HOME, &GameManager::OnClickBackHome);
    on(UI_OPEN_CARSHOP, &GameManager::OnClickOpenCarShop);
    // Switches directly, without the interstitial that `OnClickOpenSetting` may ask for.
    on(UI_OPEN_CHEST, [](GameManager&) { RunBoards::Instance().SwitchBoard(WndName::settings); });
    on(UI_BACK, [](GameManager&) { RunBoards::Instance().BackBoard(); });
    on(UI_OPEN_SETTING, &GameManager::OnClickOpenSetting);
    on(UI_OPEN_SHOP, &GameManager::OnClickOpenShop);
    on(UI_OPEN_GAMESETTING, &GameManager::OnClickOpenGameSetting);
}

void GameManager::OnClickOpenCarShop() {
    Log::Info("打开商店+{}", NameOf(CurrentBoard()));
    // Comes before the switch, because `ShowIntersAd` decides by the board that is being left.
    ShowIntersAd(CurrentBoard());
    RunBoards::Instance().SwitchBoard(WndName::carShop);
    CameraManager::Instance().ShowCameraCar(false);
    CameraManager::Instance().ShowShopCamera(true);
}

void GameManager::OnClickOpenSetting() {
    Log::Info("打开设置+{}", NameOf(CurrentBoard()));
    ShowIntersAd(CurrentBoard());
    RunBoards::Instance().SwitchBoard(WndName::settings);
}

void GameManager::OnClickOpenShop() { RunBoards::Instance().SwitchBoard(WndName::shop); }

void GameManager::OnClickOpenGift() { RunBoards::Instance().SwitchBoard(WndName::gift); }

void GameManager::OnClickOpenBonus() { RunBoards::Instance().SwitchBoard(WndName::dailyBonus); }

void GameManager::OnClickResumeStart() { LevelManager::Instance().ResumeLevelGameplay(); }

void GameManager::OnClickOpenGameSetting() {
    ReportButton("201");
    RunHud::Instance().OpenGameSetting();
}

// The report and the ad both depend on the board still showing, so they come before the level is
// unloaded. A restart from the pause board sends no results event and asks for no ad.
void GameManager::OnClickGameRestart() {
    UserIsFirst = false;
    ReportOnResults(Event_Type::click_SettlementWnd_replay);
    if (CurrentBoard() == WndName::gameOver) ShowIntersAd(WndName::gameOver);
    if (CoinLevelIsDue()) {
        Log::Info("GameManager.Instance.isCoinLevel = true;");
        // Has to be set before `ReloadLevel`, since the flag applies to the next load.
        isCoinLevel = true;
    }
    ReportButton("103");
    CameraManager::Instance().HideAll();
    LevelManager::Instance().UnloadLoadedLevel();
    LevelManager::Instance().ReloadLevel();
}

void GameManager::OnClickNextSongButton() {
    ReportOnResults(Event_Type::click_SettlementWnd_nextsong);
    OnClickNextSong(true);
}

// `ShowLevelBoard` comes last because it changes the current board, which the ad and the reports
// before it still read.
void GameManager::OnClickBackHome() {
    Log::Info("打开主界面+{}", NameOf(CurrentBoard()));
    RunBoards::Instance().RefreshSongList();
    ShowIntersAd(CurrentBoard());
    ReportButton("101");
    ReportOnResults(Event_Type::click_SettlementWnd_home);
    Garage::Instance().DisplaySelectedCar();
    AdsManager::Instance().HideBanner();
    ShowLevelBoard();
}

void GameManager::ShowLevelBoard() {
    RunBoards& boards = RunBoards::Instance();
    CameraManager::Instance().HideAll();
    // Follows `HideAll`, which would otherwise hide this camera again.
    CameraManager::Instance().ShowCameraCar(true);
    AnalyticHelper::FireEvent(Event_Type::show_main);
    // Comes before the menu music is asked for, which does not start while a level is loaded.
    LevelManager::Instance().UnloadLoadedLevel();

    boards.ShowBottomBar();
    isRefreshLevel = false;
    boards.SwitchBoard(WndName::level);

    // The crowns make a free song due; its page waits for the next results, since the song list may be
    // showing the coin level's reward.
    if (!boards.TakePendingRateUs() && HasCrownsForFreeSong()) boards.PopFreeSongForStars();
    // Reading the flag also clears it, so one popup silences one return home and the music is back
    // on the next.
    if (!std::exchange(isHaveFreeSongPop, false)) StartDelayPlayBackgroudMusic();
}

// Pages that close over a loaded level, such as a reward page left over a run, start none.
void GameManager::StartDelayPlayBackgroudMusic() {
    // Restarting by name means that two pages closing in quick succession lead to one start of the
    // music, timed from the later one.
    if (!isCoinLevel && !LevelManager::Instance().isLevelLoaded)
        RestartRoutine(MenuMusicRoutine, DelayPlayBackgroudMusic(0.5f));
}

// With the 0.5 seconds passed in, the music starts after half a second and the daily bonus may
// open after a full one. Stopping the routine, as `EnterGame` does, cancels whichever steps are
// still to come.
Routine GameManager::DelayPlayBackgroudMusic(float seconds) {
    co_await Seconds(seconds);
    GlobalFunc::PlayBackMusic();
    co_await Seconds(seconds);
    if (RunBoards::Instance().CanShowDailyBonus()) OnClickOpenBonus();
}

// Boards other than the four named here, such as the pause board, ask for nothing.
void GameManager::ShowIntersAd(WndName board) {
    // One interval covers both kinds: 19 seconds after an interstitial neither is asked for, at 20
    // both may be.
    if (AdsManager::Instance().GetShowIntersPastTime() < SecondsBetweenInterstitials) return;
    if (board == WndName::gameOver) {
        if (RequestWithinDailyLimit("gameFinishAd_", AdType::InterGameover)) showPlayerOverAd = true;
    } else if (board == WndName::level || board == WndName::settings || board == WndName::carShop) {
        // `MainAdNum` is tested first, so further menu clicks leave the stored counter alone. It
        // starts at 0 with each launch while the counter lasts the day: two launches can ask once
        // each, and a third on that day gets none.
        if (MainAdNum == 0 && RequestWithinDailyLimit("menuAd_", AdType::menuWnd)) ++MainAdNum;
    }
}

void GameManager::ReportOnResults(Event_Type event) const {
    // Home and restart can also be pressed away from the results, where these events would be
    // miscounted.
    if (CurrentBoard() == WndName::gameOver) AnalyticHelper::FireEvent(event, {{"songid", currentSongId}});
}

void GameManager::RequestRewardedAd(AdType type, IAdRewarded& requester) const {
    if (openADS) return GlobalFunc::ShowRewardAd(type, requester);
    Log::Info("No video for {}: the developer tools have switched them off", NameOf(type));
    // Runs before this method returns, so the requester must be ready for its reward when it asks.
    requester.OnAdRewarded(true);
}

}  // namespace fivelane
