#pragma once

// Turns a score into what each player of the band plays. Times are in beats.

#include "bake/music/Score.h"

namespace fivelane::bake {

struct Arrangement {
    PerPart<std::vector<Note>> parts;
    PerDrum<std::vector<Note>> drums;  ///< Only the start and the strength count.
};

Arrangement Arrange(const Score& score);

}  // namespace fivelane::bake
