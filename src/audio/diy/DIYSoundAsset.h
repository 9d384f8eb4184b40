#pragma once

#include "core/framework/Singleton.h"
#include "engine/sound/AudioClip.h"

namespace fivelane {

/// Holds the clip of the DIY song to play, from its charting to its run.
class DIYSoundAsset : public Singleton<DIYSoundAsset> {
public:
    /// Also gives the clip's length to the song that is to be played, if that is a DIY song.
    void SetDIYAudioClip(AudioClipPtr clip);
    /// Null when there is none.
    const AudioClipPtr& LoadDIY() const { return AudioDIY; }

private:
    AudioClipPtr AudioDIY;
};

}  // namespace fivelane
