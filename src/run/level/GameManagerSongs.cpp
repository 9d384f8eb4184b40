// The run controller: the next song and the free song.

#include "audio/playback/SoundManager.h"
#include "core/util/Const.h"
#include "engine/Random.h"
#include "resources/ResourceManager.h"
#include "run/Seams.h"
#include "run/level/GameManager.h"
#include "run/level/SongChoice.h"
#include "services/analytics/AnalyticHelper.h"

namespace fivelane {
namespace {

/// Previews the song if its offer came up while the audio was on its way.
void OnFreeSongFetched(const SongLevelData& song, bool arrived) {
    // Runs when the audio request is answered, which may be long after GetFreePopSong returned.
    // The song on offer may have changed or gone by then, so the names are compared before
    // anything is played.
    RunBoards& boards = RunBoards::Instance();
    boards.MarkFetchedAhead(song);
    if (!arrived) return Log::Error("The free song's audio did not load: {}", song.File);
    const SongLevelData* offered = boards.FreeSongOnOffer();
    if (!offered || offered->Name != song.Name) return;
    SoundManager::Instance()->PlayMusic(song.File);
    boards.SetPopFreeSongPlayState(true);
}

}  // namespace

SongLevelData* GameManager::GetSongBySortId(bool isUnlock) const {
    // Without a current song the search starts from sort id 0.
    const SongLevelData* current = GetSongIdData();
    return NextSong(RunBoards::Instance().AllSongs(), current ? current->SortId : 0, isUnlock);
}

void GameManager::OnClickNextSong(bool isByCar) {
    if (isByCar) return PlayChosen(GetSongBySortId(true));
    // A song already on offer wins. A new one is drawn only when there is none, and drawing also
    // starts its downloads.
    SongLevelData* song = RunBoards::Instance().FreeSongOnOffer();
    if (!song) song = GetFreePopSong();
    if (song)
        AnalyticHelper::FireEvent(Event_Type::click_FreeSong_btn,
                                  {{"songId", fmt::format("songId_{}", song->SongId)}});
    PlayChosen(song);
}

void GameManager::PlayChosen(SongLevelData* song) {
    // Null is an ordinary input: GetFreePopSong returns it when no candidate is left, and the
    // click then starts nothing.
    if (!song) return;
    currentSongId = song->SongId;
    EnterGame(song, Event_Type::btn_main_play);
}

SongLevelData* GameManager::GetFreePopSong() {
    // The candidates are kept after the draw, because CheckHaveLockSong reads them.
    tempDataList = FreeSongCandidates(RunBoards::Instance().AllSongs());
    if (tempDataList.empty()) {
        Log::Error("库中歌曲已经全部解锁");
        return nullptr;
    }
    SongLevelData* const song = Random::Pick(tempDataList);
    Log::Warning("推荐歌曲:{}", song->Name);
    ResourceManager& resources = ResourceManager::Instance();
    // The song is returned without waiting for either answer. Both callbacks hold its pointer, so
    // the record has to outlive the requests.
    resources.LoadAudio(*this, song->File,
                        [song](const AudioClipPtr& clip) { OnFreeSongFetched(*song, clip != nullptr); });
    resources.LoadText(*this, Const::GetNotePath(song->Note), [song](const std::optional<std::string>& text) {
        if (!text) Log::Error("The free song's chart did not load: {}", song->Note);
    });
    return song;
}

// An empty candidate list gives false, since all_of holds for no elements.
bool GameManager::CheckHaveLockSong() const {
    return !std::ranges::all_of(tempDataList, &SongLevelData::IsUnLock);
}

}  // namespace fivelane
