#include "screens/settings/TimingOffset.h"

#include <fmt/core.h>

#include <cmath>

#include "core/save/DataManager.h"

namespace fivelane::TimingOffset {

float Rounded(float seconds) {
    // Without the nudge a sum that falls just short of a hundredth would lose it.
    const float nudged = seconds + (seconds > 0 ? 0.001f : -0.001f);
    return static_cast<float>(static_cast<int>(nudged * 100)) / 100;
}

std::string Text(float seconds) { return fmt::format("{:+.2f}s", Rounded(seconds)); }

float Saved() { return static_cast<float>(DataManager::ChangeTime.Get()) / 1000; }

void Save(float seconds) { DataManager::ChangeTime.Set(static_cast<int>(std::lround(seconds * 1000))); }

}  // namespace fivelane::TimingOffset
