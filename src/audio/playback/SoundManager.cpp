/*
 * Sets up the audio sources and plays interface sounds on a pool of them, while scene objects
 * register sources of their own to follow the same switch. Play checks the switch and hands over
 * to PlaySfx, which looks up the clip, picks a source and configures it afresh. Music gets two
 * sources, so that one song can fade out while the next fades in.
 */
#include "audio/playback/SoundManager.h"

#include <algorithm>

#include "engine/PerLaunch.h"
#include "engine/scene/Scenes.h"
#include "engine/sound/BuiltInClips.h"

// The set-up, the switches and the interface sounds. The music is in SoundManagerMusic.cpp.

namespace fivelane {
namespace {

constexpr char sfxPath[] = "Audio/Sfx";

}  // namespace

Ref<SoundManager> SoundManager::Instance() {
    auto& cached = PerLaunch<Ref<SoundManager>>();
    // Searches again for as long as the cached reference is empty, so a call made before the scene
    // has its manager does no lasting harm.
    if (!cached) cached = Scenes::Find<SoundManager>();
    return cached;
}

void SoundManager::OnCreate() {
    for (Ref<AudioSource>& source : sfxSources) source = GetObject().Add<AudioSource>();
    for (Ref<AudioSource>& source : musicSources) source = GetObject().Add<AudioSource>();
    BuiltInClips(sfxPath);  // read now, not at the first tap
}

void SoundManager::SwitchMusicState() {
    music_on = !music_on;
    if (!music_on) {
        // StopMusic also forgets the current song, so PlayMusic accepts the same one again once
        // the switch is back on.
        StopMusic();
    } else if (playingSource) {
        playingSource->Play();
    }
}

void SoundManager::SwitchSfxState() {
    sfx_on = !sfx_on;
    // Null entries must go first, because the loop dereferences each one.
    std::erase(sceneAudioSources, nullptr);
    for (const Ref<AudioSource>& source : sceneAudioSources) {
        if (!sfx_on) {
            source->Stop();
        } else if (source->Loop()) {
            source->Play();
        }
    }
}

void SoundManager::RegisterSceneAudioSource(AudioSource& source) { sceneAudioSources.emplace_back(source); }

// Removes every entry of this source, even if it was registered twice.
void SoundManager::UnRegisterSceneAudioSource(AudioSource& source) { std::erase(sceneAudioSources, &source); }

AudioClipPtr SoundManager::ClipOf(Sound sound) const {
    const auto found = sounds.find(sound);
    return found == sounds.end() ? nullptr : BuiltInClip(std::string(sfxPath) + '/' + found->second.fileName);
}

void SoundManager::Play(Sound sound, bool ignore_sfx_off, float volume, float pitch) {
    if (sfx_on || ignore_sfx_off) PlaySfx(sound, volume, pitch);
}

void SoundManager::PlaySfx(Sound sound, float volume, float pitch) {
    const AudioClipPtr clip = ClipOf(sound);
    if (!clip) return;

    // The first idle source, or else the one with the shortest clip.
    const Ref<AudioSource> source = std::ranges::min(sfxSources, {}, [](const Ref<AudioSource>& each) {
        return each->IsPlaying() ? each->Clip()->Length() : 0;
    });
    source->Stop();
    source->SetClip(clip);
    source->SetPitch(pitch);
    // A clip was found, so the sound has an entry and `[]` cannot insert one here. The volumes
    // multiply: 0.5 in the table and 0.5 from the caller play at 0.25.
    source->SetVolume(sounds[sound].volume * volume);
    source->SetLoop(sounds[sound].loop);
    source->Play();
}

void SoundManager::Stop(Sound sound) {
    const auto source = std::ranges::find(sfxSources, ClipOf(sound),
                                          [](const Ref<AudioSource>& each) { return each->Clip(); });
    if (source != sfxSources.end()) (*source)->Stop();
}

}  // namespace fivelane
