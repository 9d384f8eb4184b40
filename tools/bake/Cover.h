#pragma once

#include "bake/music/Score.h"

namespace fivelane::bake {

/// A square cover: the score's emblem in its two colours, over its world and the shape of its melody.
std::string CoverSvg(const Sheet& sheet, const Score& score);

}  // namespace fivelane::bake
