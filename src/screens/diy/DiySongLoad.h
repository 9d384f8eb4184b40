#pragma once

#include <string>

#include "core/framework/Vocabulary.h"

namespace fivelane {

/// Turns the audio file at a "file://" address into a run, behind the loading board. A file that cannot be
/// played gets a toast that says why, and the player goes to `failureBoard`. Leaving the loading board
/// abandons the load.
void PlayDiySong(std::string address, WndName failureBoard);

}  // namespace fivelane
