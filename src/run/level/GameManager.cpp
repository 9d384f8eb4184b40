// The run controller: entering, starting and pausing a run.

#include "run/level/GameManager.h"

#include "audio/playback/SoundEffectManager.h"
#include "core/save/DataManager.h"
#include "core/tables/ChannelData.h"
#include "core/tables/SongData.h"
#include "core/util/GameLog.h"
#include "core/util/ItemConstData.h"
#include "engine/CurrentPlatform.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "run/Seams.h"
#include "run/cameras/CameraManager.h"
#include "run/cameras/VirtualCameraManager.h"
#include "run/car/Car1.h"
#include "run/car/PlayerController.h"
#include "run/doors/SelectDoorManager.h"
#include "run/level/LevelManager.h"
#include "run/level/LevelScenes.h"
#include "run/level/MenuMusic.h"
#include "services/analytics/AnalyticDataHelper.h"

namespace fivelane {
namespace {

// The draw covers 2001 to 2004, and a drawn 2003 is then replaced by 2002, so two of the four ids
// lead to the same scene.
constexpr int FirstRandomScene = 2001, LastRandomScene = 2004;
/// A scene id that has no scene of its own, and the one that stands in for it.
constexpr int RetiredScene = 2003, RetiredSceneStandIn = 2002;

// A song set to `RandomScene` gets the raw draw written into its row, so `RanScene` can hold 2003
// while 2002 is returned.
int DrawSceneId(SongLevelData& song) {
    int id = song.Scene;
    if (id == SongLevelData::RandomScene)
        id = song.RanScene = Random::Range(FirstRandomScene, LastRandomScene + 1);
    return id == RetiredScene ? RetiredSceneStandIn : id;
}

// An id that is not listed falls back to the first entry, so a wrong table value still loads a
// scene. `LevelScenes` must not be empty.
std::string SceneName(int sceneId) {
    const auto found = std::ranges::find(LevelScenes, sceneId, &LevelScene::sceneID);
    if (found != LevelScenes.end()) return std::string(found->name);
    Log::Info("检查SceneId ：{}", sceneId);
    return std::string(LevelScenes.front().name);
}

// The row supplies the first event and `LevelManager` the second, so `playSongData` must be set by
// now; `EnterGame` does that.
void ReportStartTap(const SongLevelData& row) {
    const LevelManager& levels = LevelManager::Instance();
    const bool diy = levels.levelType == LevelManager::LevelType::DIY;
    AnalyticHelper::FireEvent(Event_Type::btn_gameready_taptoplay,
                              {{"play_type", "normal"},
                               {"song_id", diy ? "mysong" : std::to_string(row.SongId)},
                               {"scene_id", "Demo"},
                               {"stars", row.CrownNum()}});
    AnalyticDataHelper::Track(Event_DataType::game_play, {{"character_id", Garage::Instance().ShownCarId()},
                                                          {"song_name", levels.playSongData->Name},
                                                          {"song_id", levels.playSongData->SongId}});
}

}  // namespace

void GameManager::Init() {
    LevelManager& levels = LevelManager::Instance();
    // `EnterGame` leaves `currentSongId` alone; the id changes here, when the load starts.
    levels.OnLevelLoadStart.Subscribe(*this, [this](int songId) {
        currentSongId = songId;
        isDownloadSongEnd = false;
    });
    levels.OnLevelLoadFinish.Subscribe(*this, &GameManager::OnHandleLevelLoadFinish);
    levels.OnLevelUnloadFinish.Subscribe(*this, &GameManager::ClearPauseFlag);
    levels.OnLevelStarts.Subscribe(*this, [this](int) { GameStart(); });
    ListenToButtons();

    const Vec2 screen = Screen::Size();
    // The taller the screen, the larger the value: 1080 by 1920 gives about -5.5, and 1080 by 2400
    // about -4.74.
    ItemConstData::State().CameraPosBySwitchCar_z = (screen.y / screen.x - 1.777f) * 1.7f - 5.5f;
    phoneMemory = static_cast<float>(CurrentPlatform().device.memoryMb);
}

void GameManager::StartEnterGame() {
    if (DataManager::IsFirstPlayInst.Get() != 0 && !LevelManager::Instance().isLevelLoaded) {
        RunBoards::Instance().SwitchBoard(WndName::level);
        StartDelayPlayBackgroudMusic();
    }
    StartRoutine(PrepareLaunch());
}

Routine GameManager::PrepareLaunch() {
    co_await NextFrame();
    co_await NextFrame();
    BeforehandSong = GetFreePopSong();
    // An id that is already set is kept. The loop runs to its end, so the last of several songs
    // with `SortId` 1 would win.
    if (currentSongId == 0) {
        for (const SongLevelData* song : RunBoards::Instance().AllSongs())
            if (song->SortId == 1) currentSongId = song->SongId;
    }
    // Must be read before the next line stores a time, after which the value is no longer `Never`.
    isFirstLogin = DataManager::LastLoginGameTime.Get() == DataManager::Never;
    if (isFirstLogin) DataManager::LastLoginGameTime.Set(Time::Calendar());
}

// A null song still reaches the boards and updates `UserIsFirst`. Beyond the null check the order
// counts: the menu music is cancelled first, the song is handed to `LevelManager`, and only then
// is the old level unloaded and the new scene loaded.
void GameManager::EnterGame(SongLevelData* song, Event_Type eventType) {
    RunBoards::Instance().Entering(song);
    if (CurrentPlayedSongNumber > 0) UserIsFirst = false;
    if (!song) return;
    // The menu's music, due in a moment, would play on under the run from the song list's own player.
    StopRoutine(MenuMusicRoutine);
    CameraManager::Instance().HideAll();
    AnalyticHelper::SongEvent(eventType, song->SongId);
    AnalyticHelper::SongEvent(Event_Type::PLAY, song->SongId, {{"type", NameOf(eventType)}});

    LevelManager& levels = LevelManager::Instance();
    levels.playSongId = song->SongId;
    levels.playSongData = song;
    levels.UnloadLoadedLevel();
    // `ClearPauseFlag`, which runs when an unload finishes, lowers this flag, so it is raised only
    // after the unload has been asked for.
    PrepareEnterGame = true;
    AnalyticHelper::FireEvent(Event_Type::get_scenes_load);
    sceneID = DrawSceneId(*song);
    levels.LoadLevel(SceneName(sceneID));
}

SongLevelData* GameManager::GetSongIdData() const {
    return SongDataManager::Instance().GetItem(currentSongId);
}

void GameManager::OnHandleLevelLoadFinish(int songId) {
    GameLog::Debug("[GameManager] Level Load Finish {}", songId);
    // Both stops are needed: the first cancels music that is still waiting for its delay, the
    // second silences music that has already begun.
    StopRoutine(MenuMusicRoutine);
    GlobalFunc::StopBackMusic();
    isDownloadSongEnd = true;
    RunBoards::Instance().HideLoadingBackButton();
}

// Running under a name lets a second call replace a countdown in progress, and lets
// `ClearPauseFlag` stop it.
void GameManager::OnCountDown() { RestartRoutine("CountDown", CountDown()); }

Routine GameManager::CountDown() {
    RunHud& hud = RunHud::Instance();
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::countdown);
    // Shows 2, 1 and 0 for 0.6, 0.6 and 0.5 seconds, 1.7 in all, before the -1 that follows.
    for (int digit = 2; digit >= 0; --digit) {
        hud.ShowStartNum(digit);
        co_await Seconds(digit > 0 ? 0.6 : 0.5);
    }
    hud.ShowStartNum(-1);
}

void GameManager::OnClickStartGameplay() {
    const auto cameras = VirtualCameraManager::Instance();
    // Leaving here on a second tap keeps the coin count from being reset and the start from being
    // reported twice.
    if (!cameras || cameras->IntroHasBegun()) return;
    if (isCoinLevel) {
        GetCoinNumber = 0;
        // From now on `CoinLevelIsDue` compares with the threshold for players who have had a coin
        // level.
        DataManager::IsPlayedCoinLevel.Set(true);
    } else {
        // A DIY song plays under a stand-in id, which a regional table may lack.
        if (const SongLevelData* row = GetSongIdData()) ReportStartTap(*row);
        RunHud::Instance().HidePrepareState();
        RunHud::Instance().ResetGamePlayWndUI();
    }
    cameras->BeginIntro();
}

// The level starts even when there is no player; only the speed lines and the fever need one.
void GameManager::StartGamePlay() {
    LevelManager::Instance().StartLevelGameplay();
    const auto player = PlayerController::Instance();
    if (!player) return;
    player->CarScript->PlaySpeedLine();
    if (isAlwaysFeverDrive) player->StartFever();
}

void GameManager::GameStart() {
    SelectDoorManager::Instance().GameStart();
    // Set before the event is raised, so the listeners of `OnGameStart` already find the run
    // playing.
    IsPlaying = true;
    Log::Info("开始游戏");
    OnGameStart.Raise();
}

void GameManager::OnClickSetPause() {
    // Before the start, after a crash and on the end road, a resume would set off a car that must stand.
    if (!IsPlaying) return;
    AnalyticHelper::FireEvent(Event_Type::show_PauseWnd,
                              {AnalyticHelper::UserNew(), {"song_id", currentSongId}});
    AnalyticDataHelper::SetButtonClick("104", Event_DataPage::ingame, currentSongId);
    SetPause(true);
}

void GameManager::OnClickResume() {
    ReportButton("105");
    RunBoards::Instance().CountDownToResume();
    OnGameUnpause.Raise();
}

void GameManager::SetPause(bool state) {
    // A repeated call with the same state ends here, so a second `SetPause(true)` neither switches
    // the board nor raises `OnGamePause` again.
    if (state == Paused) return;
    Paused = state;
    IsPlaying = !state;
    Time::SetScale(state ? 0 : 1);
    if (state) LevelManager::Instance().PauseLevelGameplay();
    RunBoards::Instance().SwitchBoard(state ? WndName::pause : WndName::gameplay);
    (state ? OnGamePause : OnGameUnpause).Raise();
}

// Resets the run's flags once a level has been unloaded. Unlike `SetPause(false)` it leaves
// `IsPlaying` false and switches no board, since there is no run to go back to.
void GameManager::ClearPauseFlag() {
    // A countdown that outlived its level would go on showing digits.
    StopRoutine("CountDown");
    IsPlaying = GameEnd = MoneyEnd = PrepareEnterGame = false;
    Time::SetScale(1);  // the music sync may have left it changed, too
    // `Paused` is already false when the listeners run, and a level that was not paused raises
    // nothing.
    if (std::exchange(Paused, false)) OnGameUnpause.Raise();
}

void GameManager::ReportButton(std::string_view buttonId) const {
    AnalyticDataHelper::SetButtonClick(buttonId, AnalyticDataHelper::CurrentPage(), currentSongId);
}

std::string GameManager::SelectedChannel() { return ChannelDataManager::Instance().GetChannel(); }

std::string GameManager::GetChannel(std::string_view name) { return ChannelDataManager::KeyOf(name); }

}  // namespace fivelane
