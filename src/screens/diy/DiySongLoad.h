#pragma once

#include <string>

#include "core/framework/Vocabulary.h"

namespace fivelane {

/// Turns the audio file at a "file://" address into a run of the song `name`, behind the loading board. A
/// file that cannot be played gets a toast that says why, and the player goes to `failureBoard`. Leaving the
/// loading board abandons the load.
void PlayDiySong(std::string address, std::string name, WndName failureBoard);

}  // namespace fivelane
