/*
 * Drives the scene's two audio sources and looks up a song's chart, jump times and track list. The
 * static lookups read the table singletons alone, while the overload that takes a speed also reads
 * this object's `splineDic`.
 */
#include "run/level/DataManager1.h"

#include "audio/playback/SoundEffectManager.h"
#include "audio/playback/SoundManager.h"
#include "core/tables/SongData.h"
#include "core/util/Strings.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "run/road/RoadLayout.h"

namespace fivelane {

// The time scale is global, so a 0 left by a pause would otherwise carry over into this scene.
void DataManager1::OnStart() { Time::SetScale(1); }

const AudioSource* DataManager1::GetCurrentAudioClip() const {
    if (!soundAudioSource) Log::Warning("检查播放的音乐文件");
    return soundAudioSource.Get();
}

void DataManager1::SetGameBGSoundTime(double seconds) const {
    if (!soundAudioSource || !soundAudioSource->Clip()) return;
    const double length = soundAudioSource->Clip()->Length();
    // Both comparisons are strict: in a song of 180 seconds a seek to 180 is ignored.
    if (soundAudioSource->Time() < length && seconds < length) soundAudioSource->SetTime(seconds);
}

void DataManager1::SetSoundEffect(AudioClipPtr clip) const {
    if (soundEffectAudioSource && soundEffectAudioSource->Clip() != clip)
        soundEffectAudioSource->SetClip(std::move(clip));
}

void DataManager1::PlayHitSound(std::string_view name) const {
    const auto sound = SoundManager::Instance();
    if (!sound || !sound->hittingSound_on) return;
    // A name without a clip leaves the previous clip on the source, and that one sounds instead.
    if (AudioClipPtr clip = SoundEffectManager::Instance().FindClip(name)) SetSoundEffect(std::move(clip));
    PlaySound();
}

const std::vector<NoteData>* DataManager1::GetMusicData(const std::string& name) {
    return NoteDataManager::Instance().Load(name);
}

std::vector<std::string> DataManager1::GetJumpTimeListBySongID(int id) {
    const SongLevelData* song = SongDataManager::Instance().GetItem(id);
    return song ? SplitToStrings(song->JumpTime, ',') : std::vector<std::string>{};
}

std::vector<std::string> DataManager1::GetTrackListBySongID(int id) {
    const SongLevelData* song = SongDataManager::Instance().GetItem(id);
    return song ? SplitToStrings(song->Track, ',') : std::vector<std::string>{};
}

std::vector<std::string> DataManager1::GetTrackListBySongID(int id, float speed) const {
    const SongLevelData* song = SongDataManager::Instance().GetItem(id);
    if (!song) return {};
    std::vector<std::string> names;
    // The road's length is seconds times speed: a `SongTime` of 120000 at speed 15 asks for 1800.
    for (const RoadPiece& piece :
         CreateNormalRoad(splineDic, song->SongTime / 1000 * speed, Random::Source()))
        names.push_back(piece.name);
    return names;
}

}  // namespace fivelane
