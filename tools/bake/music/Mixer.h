#pragma once

#include "bake/music/Arranger.h"
#include "bake/music/Audio.h"

namespace fivelane::bake {

/// The loudness of every song, in LUFS.
constexpr double SongLoudness = -14;

/// Records, mixes and masters a song. Beat 0 is the first frame.
Audio MixSong(const Score& score, const Arrangement& band);

}  // namespace fivelane::bake
