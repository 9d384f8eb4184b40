#pragma once

#include "bake/Oven.h"

namespace fivelane::bake {

/// What the game reads straight from the assets folder and never updates: shaders, art, fonts, local data
/// and settings.
std::vector<Recipe> BuiltInRecipes(const Path& content);

}  // namespace fivelane::bake
