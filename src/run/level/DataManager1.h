#pragma once

#include <map>

#include "core/tables/NoteData.h"
#include "engine/sound/AudioSource.h"
#include "run/LevelComponent.h"
#include "run/road/RoadPieces.h"

namespace fivelane {

/// What a run needs of its scene: the road pieces, and the sources of the song and of the hit sounds.
class DataManager1 : public LevelComponent<DataManager1> {
public:
    RoadCatalogue splineDic = MakeRoadCatalogue();
    Ref<AudioSource> soundAudioSource, soundEffectAudioSource;
    /// Clips that `SetGameBGSound` can choose among.
    std::map<std::string, AudioClipPtr> soundClipDic;

    // A scene without one of the sources stays silent.
    void CopyBGSound(AudioClipPtr clip) const {
        if (soundAudioSource) soundAudioSource->SetClip(std::move(clip));
    }
    void SetGameBGSound(const std::string& name) const { CopyBGSound(soundClipDic.at(name)); }
    /// From `seconds` into the song.
    void PlayGameBGSound(double seconds = 0) const {
        if (!soundAudioSource) return;
        soundAudioSource->Stop();
        soundAudioSource->SetTime(seconds);
        soundAudioSource->Play();
    }
    void PauseGameBGSound() const {
        if (soundAudioSource) soundAudioSource->Pause();
    }
    void ContinueGameBGSound() const {
        if (soundAudioSource) soundAudioSource->UnPause();
    }
    /// Moves the song, playing or paused, to `seconds`; one that has played out, or would have by then,
    /// stays.
    void SetGameBGSoundTime(double seconds) const;
    /// The song's source; null, with a diagnostic, in a scene that has none.
    const AudioSource* GetCurrentAudioClip() const;

    void SetSoundEffect(AudioClipPtr clip) const;
    void PlaySound() const {
        if (soundEffectAudioSource) soundEffectAudioSource->Play();
    }
    /// Plays the sound effect of that name as the hit sound, when hit sounds are on.
    void PlayHitSound(std::string_view name) const;

    /// Null when the chart has not been fetched.
    static const std::vector<NoteData>* GetMusicData(const std::string& name);
    static std::vector<std::string> GetJumpTimeListBySongID(int id);
    static std::vector<std::string> GetTrackListBySongID(int id);
    /// The names of random pieces that are enough for that song at `speed`.
    std::vector<std::string> GetTrackListBySongID(int id, float speed) const;

private:
    void OnStart() override;
};

}  // namespace fivelane
