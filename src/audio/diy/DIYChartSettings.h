#pragma once

#include "core/framework/Singleton.h"

namespace fivelane {

struct DIYChartSettings : Singleton<DIYChartSettings> {
    /// Only onsets that rank above this become notes. The developer console changes it.
    int diyNoteRank = 2;
};

}  // namespace fivelane
