#pragma once

#include "bake/Sheet.h"
#include "bake/music/Audio.h"

namespace fivelane::bake {

/// Mixes the layers of one block of content/sounds.txt, whose top explains them.
Audio MixSoundEffect(const Sheet& sound);

}  // namespace fivelane::bake
