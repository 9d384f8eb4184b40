#include "screens/diy/DiySongLoad.h"

#include "audio/diy/BasicController.h"
#include "audio/diy/DIYNotesWriter.h"
#include "audio/diy/DIYSoundDataManager.h"
#include "audio/playback/SoundManager.h"
#include "core/framework/Seams.h"
#include "core/mysongs/SavedSongs.h"
#include "core/save/DIYData.h"
#include "core/save/StorageWords.h"
#include "core/tables/NoteData.h"
#include "core/tables/SongData.h"
#include "core/util/FileUtility.h"
#include "core/util/GlobalFunc.h"
#include "engine/CurrentPlatform.h"
#include "run/level/GameManager.h"
#include "run/level/LevelManager.h"
#include "screens/loading/LoadingWnd.h"
#include "screens/songlist/LevelWnd.h"
#include "services/analytics/AnalyticHelper.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

constexpr int DiySceneId = 2002;
constexpr float ToastSeconds = 2;
constexpr double SecondsBeforeRun = 0.15;

/// Why a file is not played: the language key of what the player reads, and what analytics hears.
struct Refusal {
    const char* toast;
    const char* error;
};

constexpr Refusal WrongLength{"over_30_seconds_1", "tooShortOrTooLong"};
constexpr Refusal NoBeat{"diy_no_beat", "noNotes"};

/// The file at `path` could not be read: the refusal that says why, as the device tells it now.
Refusal UnreadableBecause(const std::filesystem::path& path) {
    return {WhyNotReadable(platform::StateOf(path)), "unreadable"};
}

/// The chart of `name` could not be written: the refusal that says why.
Refusal NotSavedBecause(const std::string& name) {
    const NoteDataManager& charts = NoteDataManager::Instance();
    const platform::StorageFault fault = platform::WhyCannotWrite(
        charts.DIYNotePath / NoteDataManager::DIYChartFile(name), FileUtility::GetPersistentDataPath());
    return {WordsFor(fault, RoadNotSaved), "notWritten"};
}

bool Abandoned() { return WindowManager::Instance()->currentBoard != WndName::loading; }

void Refuse(Refusal refusal, WndName failureBoard) {
    Log::Error("The DIY song was refused: {}", refusal.error);
    Notices::Instance().Toast(refusal.toast, ToastSeconds, true);
    WindowManager::Instance()->SwitchBoard(failureBoard);
    SoundManager::Instance()->UnpauseMusic();  // the loading board paused it
    AnalyticHelper::FireEvent(Event_Type::btn_confirm, {{"error", refusal.error}});
}

SongLevelData* StoreSong(const std::string& name, const std::string& address) {
    SavedSongs::FollowFiles({{platform::PathOfFileUrl(address).string(), name}});
    const int songId = GlobalFunc::GetDIYSongId(name);
    const DIYData record{.songName = name,
                         .songId = songId,
                         .audioPath = address,
                         .noteName = name,
                         .sceneId = DiySceneId,
                         .type = 1,
                         .score = DIYData::GetDIYScore(songId),
                         .cup = DIYData::GetDIYScore(songId)};  // which the prepare screen shows
    record.WriteToPresis();
    return SongDataManager::Instance().CreatOneDIYData(record);
}

Routine loadSong(std::string address, std::string name, WndName failureBoard) {
    Log::Error("Loading {}", address);  // at error level, so that it is in every log a player sends
    // A file is measured before it is decoded, so that one of an hour is turned away at once; and it is read
    // as it is decoded, so that no file is ever held.
    auto reading = CurrentPlatform().jobs.Run([path = platform::PathOfFileUrl(address)] {
        const std::optional<double> length =
            AudioClip::MeasureFile(path, BasicController::LongestSongSeconds);
        return std::pair(
            length && *length < BasicController::LongestSongSeconds ? AudioClip::FromFile(path) : nullptr,
            length);
    });
    co_await Until([&] { return reading.IsDone() || Abandoned(); });
    if (Abandoned()) co_return;
    const auto [clip, measured] = reading.Take();
    if (measured && *measured >= BasicController::LongestSongSeconds) {
        Log::Info("The DIY song lasts {:.2f} s or more", *measured);
        co_return Refuse(WrongLength, failureBoard);
    }
    if (!clip) co_return Refuse(UnreadableBecause(platform::PathOfFileUrl(address)), failureBoard);
    clip->name = name;  // which names its chart
    Log::Info("The DIY song lasts {:.2f} s", clip->Length());
    if (!BasicController::HasPlayableLength(*clip)) co_return Refuse(WrongLength, failureBoard);

    const Ref<BasicController> control = LevelWnd::Instance()->GetDIYController();
    control->SetAudioClip(clip);
    co_await Until([&] { return !control->IsWorking() || Abandoned(); });
    if (Abandoned()) co_return control->SetAudioClip(nullptr);
    switch (control->Outcome()) {
        case ChartOutcome::Written: break;
        case ChartOutcome::NoNotes: co_return Refuse(NoBeat, failureBoard);
        case ChartOutcome::Unreadable:
            co_return Refuse(UnreadableBecause(platform::PathOfFileUrl(address)), failureBoard);
        default: co_return Refuse(NotSavedBecause(clip->name), failureBoard);
    }

    DIYNotesWriter::State().isWriting = true;
    SongLevelData* const song = StoreSong(clip->name, address);
    co_await Seconds(SecondsBeforeRun);
    if (Abandoned()) co_return;
    GameManager::Instance().EnterGame(song, Event_Type::btn_main_play);
    AnalyticHelper::FireEvent(Event_Type::btn_confirm);
}

}  // namespace

void PlayDiySong(std::string address, std::string name, WndName failureBoard) {
    LevelManager::Instance().levelType = LevelManager::LevelType::DIY;
    WindowManager::Instance()->SwitchBoard(WndName::loading);
    LoadingWnd::Instance()->SetDIYLoading();
    GameManager::Instance().RestartRoutine("loadSong",
                                           loadSong(std::move(address), std::move(name), failureBoard));
}

}  // namespace fivelane
