#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/sound/AudioSource.h"

namespace fivelane {

/// What a song card shows of its preview. `SoundManager` reports stop, load and play.
enum class PlayState { stop, load, fade, play, none };

/// The home scene's music and interface sounds, and the player's five audio switches. The song of a run
/// plays on a source of the level's own.
class SoundManager : public Component {
public:
    enum class Sound {
        teleportSound,
        crash,
        coin,
        jump,
        buttonDown,
        hiscoreSound,
        crown,
        notification,
        levelUp,
        openChest,
        missionCollect,
        diamondCollect,
        diamondCounter,
        switchShopState,
        shopUnlock,
        spendCoins,
        screenshotButtonSound,
        vendingMachineSnd1,
        vendingMachineSnd2,
    };

    struct SoundParameter {
        std::string fileName;  ///< In "Audio/Sfx", without an extension.
        bool loop = false;
        float volume = 1;
    };

    /// Empty while no scene holds one.
    static Ref<SoundManager> Instance();

    // The settings board keeps these in the preference store, and copies them here.
    bool music_on = true;
    bool sfx_on = true;  ///< The sounds of `Play`.
    bool vibrate_on = true;
    bool soundEffect_on = true;  ///< The effects of `SoundEffectManager`.
    bool hittingSound_on = true;

    void SwitchMusicState();
    void SwitchSfxState();
    void SwitchVibrateState() { vibrate_on = !vibrate_on; }
    void SwitchSoundEffectState() { soundEffect_on = !soundEffect_on; }
    void SwitchHittingSoundState() { hittingSound_on = !hittingSound_on; }

    /// Loads a song, by its bare file name or its path, and crossfades to it at `fadeLerpFactor` volume units
    /// a second. Nothing happens when it is current already. Music always loops, and plays whole: the last
    /// arguments of both forms change nothing.
    void PlayMusic(const std::string& fileName, float fadeLerpFactor = 1, bool loop = true);
    void PlayMusic(const std::string& fileName, float fadeLerpFactor, float startSecond, float endSecond,
                   bool loop);
    /// The same, for a song that is loaded already.
    void CrossfadeMusic(const std::string& fileName, float fadeLerpFactor = 1);
    /// Also forgets the song, so that it can be asked for again.
    void StopMusic();
    void PauseMusic();
    void UnpauseMusic();

    /// Takes the path that `Const::GetSongPath` makes.
    PlayState GetPlayState(const std::string& path) const;
    /// Takes the bare file name. 0 to 1; 0 when it is not being downloaded.
    float GetLoadProgress(const std::string& fileName) const;
    /// The paths of the songs that are on their way.
    std::set<std::string> GetLoadingList() const;

    /// A sound that is not in `sounds` is silent.
    std::map<Sound, SoundParameter> sounds = {{Sound::buttonDown, {"buttonDown"}}};

    void Play(Sound sound, bool ignore_sfx_off = false, float volume = 1, float pitch = 1);
    /// Plays whatever the switch says.
    void PlaySfx(Sound sound, float volume, float pitch);
    void Stop(Sound sound);

    /// A registered source stops with the `sfx_on` switch and, if it loops, starts again with it.
    void RegisterSceneAudioSource(AudioSource& source);
    void UnRegisterSceneAudioSource(AudioSource& source);

protected:
    void OnCreate() override;

private:
    void OnMusicLoaded(const std::string& path, const AudioClipPtr& clip, float fadeLerpFactor);
    Routine CrossfadeMusicCor(float fadeLerpFactor);
    AudioClipPtr ClipOf(Sound sound) const;

    std::array<Ref<AudioSource>, 10> sfxSources;
    std::array<Ref<AudioSource>, 2> musicSources;
    std::vector<Ref<AudioSource>> sceneAudioSources;

    std::string currentPlayedMusicName;  // a path; empty for none
    Ref<AudioSource> playingSource;
    Ref<AudioSource> fadeTarget;  // of the latest crossfade
    bool musicPaused = false;
    PlayState currentMusicPlayState = PlayState::stop;
    // Each path is owned by its load's callback, so a load that is dropped unanswered drops out of the list.
    std::vector<std::weak_ptr<const std::string>> loadingList;
    std::map<std::string, float> currentLoadProgress;
};

}  // namespace fivelane
