/*
 * Loads a level as a coroutine: it resolves the song's record, fetches audio and chart, opens the
 * scene and hands the record to its GameLevel. LoadLevel stops a load under way before it starts
 * the next. A failed step ends in FailLoad, which shows a notice and returns to the song list
 * through BackToHomeScene. The steps share playSongId, playSongData and levelType, so ResolveSong
 * has to run before the others.
 */
#include "run/level/LevelManager.h"

#include <fmt/ranges.h>

#include "audio/diy/DIYSoundAsset.h"
#include "audio/diy/DIYSoundDataManager.h"
#include "core/save/DataManager.h"
#include "core/tables/CarData.h"
#include "core/tables/SongData.h"
#include "core/util/Const.h"
#include "core/util/ItemConstData.h"
#include "resources/ResourceEngine.h"
#include "resources/ResourceManager.h"
#include "run/Seams.h"
#include "run/cameras/CameraManager.h"
#include "run/level/GameLevel.h"
#include "run/level/GameManager.h"
#include "run/level/LevelScenes.h"
#include "services/ads/AdsManager.h"
#include "services/ads/OpenAdManager.h"
#include "services/analytics/AnalyticHelper.h"

namespace fivelane {
namespace {

constexpr std::string_view LoadRoutine = "LoadLevelAdditive", ProgressRoutine = "jindu";
constexpr double FetchTimeLimit = 40;
constexpr std::size_t MostCrowns = 3;

/// A DIY record knows nothing of its chart and its clip until now.
void CompleteDiyRecord(SongLevelData& song) {
    if (const auto chart = RunBoards::Instance().LastDiyChart()) {
        // One to three cup times are joined with commas; an empty or longer list leaves CupTime as
        // it was.
        if (!chart->cupTime.empty() && chart->cupTime.size() <= MostCrowns)
            song.CupTime = fmt::format("{}", fmt::join(chart->cupTime, ","));
        song.NoteNum = chart->noteCount;
    }
    const AudioClipPtr& clip = DIYSoundAsset::Instance().LoadDIY();
    // A clip length of 95.5 is stored as 95500; a missing clip gives 1000 rather than 0.
    song.SongTime = clip ? static_cast<float>(clip->Length() * 1000) : 1000;
}

/// The start-up scene stays up while a first-time player or a cold start goes straight into a song.
void LeaveSplash() {
    // The exchange stands first so that the cold-start flag is cleared even when the second
    // condition would suffice.
    if (std::exchange(ItemConstData::State().isColdStart, false) || DataManager::IsFirstPlayInst.Get() == 0)
        Scenes::Unload("Splash");
}

}  // namespace

/// Owns the requests of one load, so that those of an abandoned load are never answered.
struct LevelManager::SongFetch : Tracked {
    // Answers still awaited. It stays 0 for a DIY song, which sends no requests through this
    // object, so the wait for it ends at once.
    int pending = 0;
    bool failed = false;

    void Answered(bool arrived) {
        --pending;
        failed = failed || !arrived;
    }
};

void LevelManager::LoadLevel(std::string levelName) {
    currentLevelName = levelName;
    // Set before the scene exists, so that BackToHomeScene also cleans up after a load that failed
    // early.
    isLevelLoaded = true;
    BreakLoadLevelAdditive();
    StartRoutine(LoadRoutine, LoadLevelAdditive(std::move(levelName)));
}

void LevelManager::BreakLoadLevelAdditive() {
    StopRoutine(LoadRoutine);
    // The progress bar is a routine of its own and would go on counting if the load alone were
    // stopped.
    StopRoutine(ProgressRoutine);
}

Routine LevelManager::LoadLevelAdditive(std::string levelName) {
    // The run controller listens to this loader from its creation on.
    if (GameManager::Instance().isCoinLevel) levelName = CoinLevelScene.name;
    ResolveSong();
    RunBoards::Instance().SwitchBoard(WndName::loading);
    RunBoards::Instance().HideBackGround();
    co_await Seconds(0.5);
    // A table that came damaged in an update is served empty.
    if (!playSongData || CarDataManager::Instance().GetAllItem().empty()) {
        // Caught before the fetch, because FetchSong and FinishLoad use playSongData without a
        // check.
        Log::Error("The tables lack the song {}, or a car to drive", playSongId);
        co_await FailLoad();
        co_return;
    }

    StartRoutine(ProgressRoutine, jindu());
    // The callbacks of FetchSong refer to this object, so it has to live in this coroutine until
    // the wait is over.
    SongFetch fetch;
    FetchSong(fetch);
    co_await Seconds(1);
    // The deadline is taken after the pause of a second, so an unanswered request is given up
    // after about 41 seconds.
    const double deadline = Time::Now() + FetchTimeLimit;
    co_await Until(
        [&] { return fetch.pending == 0 || fetch.failed || isLoadingButtonBack || Time::Now() > deadline; });
    StopRoutine(ProgressRoutine);
    // Tested before the result, so a press of the back button counts even if the answers have just
    // arrived. It ends the load without a toast.
    if (std::exchange(isLoadingButtonBack, false)) co_return;
    // A timeout also ends the wait, leaving pending above 0 with failed unset, so both are tested.
    if (fetch.pending == 0 && !fetch.failed) {
        co_await OpenScene(levelName);
    } else {
        co_await FailLoad();
    }
}

void LevelManager::ResolveSong() {
    // Judged by the record already at hand. A DIY record is kept and completed below, while a
    // common song is looked up by playSongId.
    levelType = playSongData && playSongData->diyType > 0 ? LevelType::DIY : LevelType::Common;
    isLoadingButtonBack = false;
    // Replaced before the event, so that listeners get no raw negative id: with the defaults, -1
    // is announced as 1001.
    if (playSongId < 0) playSongId = debugSongId;
    OnLevelLoadStart.Raise(playSongId);

    if (GameManager::Instance().isCoinLevel) {
        levelType = LevelType::Common;  // also when it replaces the replay of a DIY song
        playSongData = SongDataManager::Instance().CoinLevelData();
    } else if (levelType == LevelType::DIY) {
        CompleteDiyRecord(*playSongData);
    } else {
        playSongData = SongDataManager::Instance().GetItem(playSongId);
    }
}

void LevelManager::FetchSong(SongFetch& fetch) const {
    if (levelType == LevelType::DIY) return NoteDataManager::Instance().PreLoadDIY();
    ResourceManager& resources = ResourceManager::Instance();
    const std::string& file = playSongData->File;
    // Set before the requests go out, so that an answer arriving during the call itself is
    // counted.
    fetch.pending = 2;
    resources.LoadAudio(fetch, file, [&fetch, file](const AudioClipPtr& clip) {
        fetch.Answered(clip != nullptr);
        if (!clip) return Log::Error("音乐文件加载失败");
        AnalyticHelper::FireEvent(Event_Type::song_load_success, {{"songid", file}});
    });
    resources.LoadText(fetch, Const::GetNotePath(playSongData->Note),
                       [&fetch](const std::optional<std::string>& text) {
                           // An empty chart fails the load just as a missing one does.
                           fetch.Answered(text && !text->empty());
                           if (!text) return Log::Error("note文件加载失败");
                           if (text->empty()) Log::Error("note文件加载失败 note length == 0 ");
                       });
}

Routine LevelManager::jindu() {
    // The bar follows the clock, not the download. 400 steps of 0.1 seconds cover the 40-second
    // limit, and the last shows 399 / 450, about 0.89, so it never looks full before the load is
    // done.
    for (int step = 0; step < 400; ++step) {
        RunBoards::Instance().ShowProgress(static_cast<float>(step) / 450);
        co_await Seconds(0.1);
    }
}

Routine LevelManager::OpenScene(std::string levelName) {
    RunBoards& boards = RunBoards::Instance();
    // isLoadingButtonBack is not looked at again from here on, so the button goes first.
    boards.HideLoadingBackButton();
    boards.ShowProgress(0.8f);
    // Yields a frame so that the bar can be drawn before the scene is built in one go.
    co_await NextFrame();
    currentLevel = Scenes::Load(levelName).GetInTree<GameLevel>();
    boards.ShowProgress(0.95f);
    co_await NextFrame();
    if (!currentLevel || !currentLevel->LoadLevel(playSongData)) {
        co_await FailLoad();
        co_return;
    }
    FinishLoad();
    co_await Seconds(0.5);
    boards.SwitchBoard(WndName::gameplay);
    LeaveSplash();
    // Stands after LeaveSplash, which reads the same flag and would no longer recognise a
    // first-time player once it is 1.
    if (DataManager::IsFirstPlayInst.Get() == 0) {
        boards.GrantFreeRevive();
        DataManager::IsFirstPlayInst.Set(1);
    }
}

void LevelManager::FinishLoad() {
    RunBoards& boards = RunBoards::Instance();
    OnLevelLoadFinish.Raise(playSongData->SongId);
    // Reached only after GameLevel accepted the song, so a failed load does not save a DIY song.
    if (levelType == LevelType::DIY) {
        DIYSoundDataManager::Instance().SetCanPlayDIY(false);
        boards.RefreshDIY();
        DIYSoundDataManager::Instance().SaveDIYSong(playSongData->Name);
        DIYSoundDataManager::Instance().SetFirstPoint(false);  // the row is new no more
    }
    boards.ShowProgress(1);
    boards.MatchCanvasToWidth();
    OpenAdManager::Instance().canShowOpenAd = false;
}

Routine LevelManager::FailLoad() {
    // A song of the player's comes from no server: its clip, or the chart made of it, was lost.
    const char* notice = DIYSoundAsset::Instance().LoadDIY() ? "diy_not_saved" : "diy_delete";
    // The notice picked above holds for DIY songs only; other songs get the reason of the last
    // download failure.
    if (levelType != LevelType::DIY) notice = ResourceEngine::Instance().LastDownloadFailureText();
    Log::Error("The level could not be loaded: {}", notice);
    Notices::Instance().Toast(notice, 2, true);
    co_await Seconds(0.5);
    // This stops the load routine that is running this very code, so it has to stay the last step.
    BackToHomeScene();
}

void LevelManager::UnloadLoadedLevel() {
    // Taking and clearing the flag in one step makes a repeated call do nothing, so listeners hear
    // of an unload once.
    if (!std::exchange(isLevelLoaded, false)) return;
    BreakLoadLevelAdditive();
    // Goes through the whole list instead of using currentLevelName, because a coin level opens
    // CoinLevelScene while that name stays as requested.
    for (const LevelScene& scene : LevelScenes) {
        if (Scenes::Loaded(scene.name)) Log::Warning("卸载场景：{}", scene.name);
        Scenes::Unload(scene.name);
    }
    currentLevel = nullptr;
    ItemConstData::State().IsGameScene = false;
    OnLevelUnloadFinish.Raise();
}

void LevelManager::BackToHomeScene() {
    UnloadLoadedLevel();
    LeaveSplash();
    currentLevelName.clear();
    RunBoards& boards = RunBoards::Instance();
    boards.SwitchBoard(WndName::level);
    boards.ShowBackGround();
    boards.ShowBottomBar();
    CameraManager::Instance().ShowCameraCar(true);
    CameraManager::Instance().ShowShopCamera(false);
}

void LevelManager::StartLevelGameplay() {
    AdsManager::Instance().HideBanner();
    if (currentLevel) currentLevel->StartGamePlay();
    OnLevelStarts.Raise(playSongId);
}

void LevelManager::PauseLevelGameplay() {
    if (currentLevel) currentLevel->PauseGameplay();
}

void LevelManager::ResumeLevelGameplay() {
    RunHud::Instance().ShowPlayState();
    Time::SetScale(1);
    // Raised for a resume as well as for a start, so listeners must cope with hearing it several
    // times in one run.
    OnLevelStarts.Raise(playSongId);
}

std::string LevelManager::LevelIdToSongName(int songId) {
    const SongLevelData* song = SongDataManager::Instance().GetItem(songId);
    return song ? song->File : "";
}

}  // namespace fivelane
