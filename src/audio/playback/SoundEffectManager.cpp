/*
 * Plays effects by the name of their enum value, through one audio source and a map of clips that
 * Init fills. Init has to run before the first effect, since it creates the source. The switches
 * are read at each call, so a change of setting applies from the next effect on.
 */
#include "audio/playback/SoundEffectManager.h"

#include <fmt/format.h>

#include "audio/playback/SoundManager.h"
#include "engine/Faults.h"
#include "engine/scene/Object.h"

namespace fivelane {

void SoundEffectManager::Init() {
    audioSource = GetObject().Add<AudioSource>();
    soundEffectCliplipDic = GetAudioClip("SoundEffect");
}

// Uses `find` so that asking for an unknown name does not add an empty entry to the map.
AudioClipPtr SoundEffectManager::FindClip(std::string_view name) const {
    const auto found = soundEffectCliplipDic.find(name);
    return found == soundEffectCliplipDic.end() ? nullptr : found->second;
}

void SoundEffectManager::PlaySoundEffect(SoundEffectType type) {
    const Ref<SoundManager> switches = SoundManager::Instance();
    if (!switches || !switches->soundEffect_on) return;
    // Most buttons click through here, and the switch for button sounds must silence them all.
    if (type == SoundEffectType::click && !switches->sfx_on) return;

    if (const AudioClipPtr clip = FindClip(NameOf(type))) {
        audioSource->SetClip(clip);
    } else {
        Faults::Report(fmt::format("Missing sound effect {}", NameOf(type)));
    }
    audioSource->Play();
}

}  // namespace fivelane
