#pragma once

#include "core/save/Stored.h"

namespace fivelane {

/// The song of the last run that started; 0 for none.
inline constexpr Stored<int> LastPlaySongId{"lastPlaySongId"};

namespace GlobalFunc {

/// Plays the song played last, or else the song list's first, as the home screen's music.
void PlayBackMusic();
void StopBackMusic();

}  // namespace GlobalFunc
}  // namespace fivelane
