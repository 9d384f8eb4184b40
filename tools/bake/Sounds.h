#pragma once

#include "bake/Oven.h"

namespace fivelane::bake {

/// A WAV file for each block of content/sounds.txt. `musicCode` changes when the sound could.
std::vector<Recipe> SoundRecipes(const Path& content, const std::string& musicCode);

}  // namespace fivelane::bake
