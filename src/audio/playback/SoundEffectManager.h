#pragma once

#include "core/framework/MonoSingleton.h"
#include "core/framework/NamedEnum.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/BuiltInClips.h"

namespace fivelane {

/// Each plays the clip of its own name.
FIVELANE_NAMED_ENUM(SoundEffectType, click, revive, start, firework, cup, dead, trophy, cheer,
                    SettlementFailed, changeColor, coin1502, coin1503, countdown)

/// The named effects of the boards and of a run. They share one source, so each cuts off the one before.
class SoundEffectManager : public MonoSingleton<SoundEffectManager> {
public:
    /// Silent while `SoundManager::soundEffect_on` is off, or there is no `SoundManager`.
    /// `click` also needs `sfx_on`.
    void PlaySoundEffect(SoundEffectType type);

    /// Every clip of a built-in folder.
    static AudioClipsByName GetAudioClip(std::string_view directoryName) {
        return BuiltInClips(directoryName);
    }

    /// The effects, and the hit sounds of a run: "1_Effect", "1_channel" and "0" to "6".
    AudioClipsByName soundEffectCliplipDic;

    /// Null when there is no clip of that name.
    AudioClipPtr FindClip(std::string_view name) const;

protected:
    void Init() override;

private:
    Ref<AudioSource> audioSource;
};

}  // namespace fivelane
