#pragma once

#include <map>

#include "audio/diy/DIYChartSettings.h"
#include "core/framework/MonoSingleton.h"
#include "core/framework/Vocabulary.h"
#include "engine/Event.h"
#include "services/ads/IAdRewarded.h"
#include "services/analytics/EventNames.h"

namespace fivelane {

struct SongLevelData;

/// The run controller: it turns a chosen song into a run, starts, pauses and leaves it, and answers the
/// `GameMessageType` messages of the boards' buttons. It reaches the boards through run/Seams.h.
class GameManager : public MonoSingleton<GameManager> {
public:
    // The run

    bool IsPlaying = false;  ///< the car is driving through the song
    bool Paused = false;
    /// From the song's end until the car has parked.
    bool GameEnd = false, MoneyEnd = false;
    int currentSongId = 0;  ///< of the current or last run
    int GuideSongID = 0;
    int sceneID = 0;
    bool isCoinLevel = false;  ///< the next load, and its run, is the coin level
    int GetCoinNumber = 0;     ///< coins collected on it
    /// A song was chosen and its car has not been set up yet.
    bool PrepareEnterGame = false;
    bool isDownloadSongEnd = false;

    // The launch

    bool UserIsFirst = false;
    bool isFirstLogin = false;
    int CurrentPlayedSongNumber = 0;  ///< runs finished; the results board counts them
    int MainAdNum = 0;                ///< menu interstitials asked for
    float phoneMemory = 0;            ///< MB

    // Kept for the boards

    bool isFinishPanel = false;
    bool showPlayerOverAd = false;
    /// A free-song popup is pending, so the next return home starts no menu music.
    bool isHaveFreeSongPop = false;
    bool isRefreshLevel = true;
    int Ad_Show_PlayCount = 1, Ad_Show_FirstAdiCount = 2;
    std::map<int, int> LastSongIdDic;
    /// The free song drawn ahead of its offer; null for none.
    SongLevelData* BeforehandSong = nullptr;

    // The developer tools' switches

    bool isAutoDrive = false, isAlwaysFeverDrive = false, isGreenBGDrive = false;
    bool DiyAds = true, openADS = true;
    float CarSpeed = 0;  ///< no run reads it

    /// How the song list and the popup pages ask for a rewarded ad: with `openADS` off, the reward is granted
    /// at once, with no ad asked for and no daily limit.
    void RequestRewardedAd(AdType type, IAdRewarded& requester) const;
    int& diyNoteRank = DIYChartSettings::Instance().diyNoteRank;

    Event<> OnGamePause, OnGameUnpause, OnGameStart;
    /// For autoplay: raised in each playing frame while `isAutoDrive` is on, once the items are placed.
    Event<> autoDriveFrame;
    /// For the hit-time label: a note was taken at this run time, in seconds.
    Event<double> noteHit;

    /// The home scene calls this once its boards exist. A returning player who is not on the way into a
    /// song gets the song list and its music; two frames later a free song is drawn.
    void StartEnterGame();

    /// `eventType` tells analytics which button chose it. A null song starts nothing.
    void EnterGame(SongLevelData* song, Event_Type eventType);
    /// The table's row of `currentSongId`; null when there is none.
    SongLevelData* GetSongIdData() const;

    /// The start countdown.
    void OnCountDown();
    /// The start tap: begins the intro. Only the first call of a run does anything.
    void OnClickStartGameplay();
    /// The intro is over: the car sets off.
    void StartGamePlay();

    /// Nothing unless the car is driving.
    void OnClickSetPause();
    void OnClickResume();
    /// False ends a pause however it began: time runs again and the gameplay board shows.
    void SetPause(bool state);

    void OnClickGameRestart();
    void OnClickBackHome();
    void ShowLevelBoard();
    void OnClickOpenCarShop();
    void OnClickOpenSetting();
    void OnClickOpenShop();
    void OnClickOpenGameSetting();
    /// No button sends these.
    static void OnClickOpenGift();
    static void OnClickOpenBonus();
    static void OnClickResumeStart();

    void StartDelayPlayBackgroudMusic();
    /// Asks for an interstitial on leaving `board`, within the limits of the launch and the day.
    void ShowIntersAd(WndName board);

    /// The song behind the current one: an unlocked one, or for false preferably a locked one.
    SongLevelData* GetSongBySortId(bool isUnlock) const;
    /// Plays the next unlocked song, or for false the free song on offer.
    void OnClickNextSong(bool isByCar);
    /// Draws a locked free song and starts fetching it; null when none is left.
    SongLevelData* GetFreePopSong();
    /// Whether a candidate of the last draw is still locked.
    bool CheckHaveLockSong() const;

    /// Whether enough songs have been finished since the last coin level.
    static bool CoinLevelIsDue();
    /// Whether the player has gathered the crowns that earn a free song, on the channel that gives one.
    static bool HasCrownsForFreeSong();

    /// The player's channel.
    static std::string SelectedChannel();
    /// The channel key of a `Channels` member's name.
    static std::string GetChannel(std::string_view name);
    /// The variant in which notes are money.
    static bool IsMoneyChannel() { return SelectedChannel() == GetChannel("Money"); }

private:
    static constexpr std::string_view MenuMusicRoutine = "DelayPlayBackgroudMusic";

    void Init() override;
    void ListenToButtons();
    Routine PrepareLaunch();
    Routine DelayPlayBackgroudMusic(float seconds);
    Routine CountDown();

    void OnHandleLevelLoadFinish(int songId);
    void GameStart();
    void ClearPauseFlag();
    void OnClickNextSongButton();
    void PlayChosen(SongLevelData* song);
    void ReportButton(std::string_view buttonId) const;
    void ReportOnResults(Event_Type event) const;

    std::vector<SongLevelData*> tempDataList;
};

}  // namespace fivelane
