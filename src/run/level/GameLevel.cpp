/*
 * Prepares a level in two stages and then starts it. `LoadLevel` sets the car's speed, the song
 * clip and the chart at once, and `BuildRoad` follows 0.2 seconds later. `playSongData` carries
 * the song from one to the other, so the row must outlive that delay. The chart reaches the
 * player, the HUD and `SpawnNode` before the road is laid.
 */
#include "run/level/GameLevel.h"

#include <fmt/ranges.h>

#include "audio/diy/DIYSoundAsset.h"
#include "core/save/GameDataManager.h"
#include "core/tables/SongData.h"
#include "core/util/Const.h"
#include "resources/ResourceManager.h"
#include "run/RunSettings.h"
#include "run/Seams.h"
#include "run/cameras/CameraManager.h"
#include "run/car/PlayerController.h"
#include "run/level/ChartCount.h"
#include "run/level/DataManager1.h"
#include "run/level/GameManager.h"
#include "run/level/MenuMusic.h"
#include "run/road/SpawSpline.h"
#include "run/road/SpawnNode.h"
#include "services/analytics/AnalyticDataHelper.h"

namespace fivelane {
namespace {

constexpr float GuideSongSpeed = 15;

/// Empty when the chart is missing or does not parse.
std::optional<std::vector<NoteData>> ChartOf(const SongLevelData& song) {
    NoteDataManager& charts = NoteDataManager::Instance();
    if (song.diyType > 0) return TableParser::ParseText<NoteData>(charts.LoadDIY(song.Note), song.Note);
    const auto* rows = DataManager1::GetMusicData(fmt::format("{}/{}", Const::NotePath, song.Note));
    // Copies the rows, because `LoadLevel` moves its result onwards and the manager's own rows
    // must stay whole for the next run.
    return rows ? std::optional(*rows) : std::nullopt;
}

AudioClipPtr ClipOf(const SongLevelData& song) {
    return song.diyType > 0 ? DIYSoundAsset::Instance().LoadDIY()
                            : ResourceManager::Instance().LoadAudio(song.File);
}

void ReportLevelShown() {
    const GameManager& game = GameManager::Instance();
    const SongLevelData* row = game.GetSongIdData();
    const Properties::value_type songId{"song_id", game.currentSongId};
    // An id without a row in the table still gets its events, with 0 stars.
    AnalyticHelper::FireEvent(Event_Type::gt_start_play,
                              {{"play_type", "normal"}, songId, {"stars", row ? row->CrownNum() : 0}});
    AnalyticHelper::FireEvent(Event_Type::show_IngameWnd,
                              {AnalyticHelper::UserNew(), songId, {"scene_id", "Demo"}});
    AnalyticHelper::FireEvent(Event_Type::show_PrepareWnd, {AnalyticHelper::UserNew(), songId});
}

}  // namespace

bool GameLevel::LoadLevel(const SongLevelData* data) {
    const GameManager& game = GameManager::Instance();
    PlayerController::Instance()->sf->followSpeed =
        game.currentSongId == game.GuideSongID ? GuideSongSpeed : RunSettings::GameCarSpeed();
    // Stored ahead of the null check, so a load without a song also drops the previous one.
    playSongData = data;
    if (!data) return false;

    auto rows = ChartOf(*data);
    // One that does not parse ends the load; one without rows is an empty road.
    if (!rows || rows->empty()) Log::Error("[LevelManager] Note Data Can Not Find {}", data->Note);
    if (!rows) return false;
    // Reached only once the chart has parsed, so a failed load leaves the source's clip alone.
    DataManager1::Instance()->CopyBGSound(ClipOf(*data));
    HandOutChart(std::move(*rows));
    RunHud::Instance().CreateScorePool(3);
    // A true result therefore means that the chart was accepted, not that the road is there yet.
    After(0.2, [this] { BuildRoad(); });
    return true;
}

void GameLevel::HandOutChart(std::vector<NoteData> rows) {
    // Has to be counted before the last line of this method moves the rows away.
    const ChartCount count = CountChart(rows);
    Log::Info("The chart has {} note rows and {} gold packs", count.noteRows, count.goldPacks);
    PlayerController& player = *PlayerController::Instance();
    player.Item1101AllCount = count.noteRows;
    player.TempGoldNumber = count.goldPacks;
    player.FirstGoldTime = count.firstGoldTime;
    player.trophyTimeArray = count.trophyTimes;
    // Trophies at 12000 and 45500 go out as "12000,45500"; a chart without trophies gives an empty
    // text.
    RunHud::Instance().SetCupTime(fmt::format("{}", fmt::join(count.trophyTimes, ",")));
    SpawnNode::Instance()->currentNoteDataArray = std::move(rows);
}

void GameLevel::BuildRoad() {
    GameDataManager::Instance().PlaySongId = playSongData->SongId;
    SpawSpline::Instance()->InitSpline();
    if (!GameManager::Instance().isCoinLevel) ReportLevelShown();
    if (Templates::Has("RTCamera")) Templates::Make("RTCamera", GetObject());
}

void GameLevel::StartGamePlay() {
    RunHud::Instance().ResetGamePlayWndUI();
    // The coin level is no song of the table, for the song list's music or a cold start to begin with.
    const int songId = GameManager::Instance().currentSongId;
    if (SongDataManager::Instance().ContainsItem(songId)) LastPlaySongId.Set(songId);
    SpawSpline::Instance()->BeginGame();
    CameraManager::Instance().ShowCameraCar(false);
    AnalyticDataHelper::SetAddTotalGamePlay(1);
}

void GameLevel::PauseGameplay() { PlayerController::Instance()->StopGame(); }

}  // namespace fivelane
