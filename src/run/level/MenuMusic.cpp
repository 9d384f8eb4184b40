/*
 * Chooses the home screen's music from the stored song id or the song list, and starts or stops it
 * if a SoundManager exists.
 */
#include "run/level/MenuMusic.h"

#include "audio/playback/SoundManager.h"
#include "core/save/GameDataManager.h"
#include "core/tables/SongData.h"
#include "core/util/GameLog.h"
#include "core/util/GlobalFunc.h"
#include "run/Seams.h"

namespace fivelane {

void GlobalFunc::PlayBackMusic() {
    // A reference, so the assignments below change GameDataManager's own PlaySongId.
    int& songId = GameDataManager::Instance().PlaySongId;
    if (LastPlaySongId.Get() != 0) {
        songId = LastPlaySongId.Get();
    } else if (const auto songs = RunBoards::Instance().AllSongs(); !songs.empty()) {
        songId = songs.front()->SongId;
    }
    if (!SongDataManager::Instance().ContainsItem(songId)) GameLog::Error("Play Back Music Data Is Null");

    const SongLevelData* song = GetPlaySong();
    if (!song) return;
    // Keeps the id in step with the song that is really played.
    songId = song->SongId;
    if (const auto sound = SoundManager::Instance()) sound->PlayMusic(song->File);
}

void GlobalFunc::StopBackMusic() {
    if (const auto sound = SoundManager::Instance()) sound->StopMusic();
}

}  // namespace fivelane
