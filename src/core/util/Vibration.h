#pragma once

// The device's vibrator. Callers check the player's vibration switch; nothing here does. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

namespace fivelane::Vibration {

void Vibrate(std::int64_t milliseconds);
/// A short buzz at the end of the `frames`-th frame from now, this one counted. None for 0 or less.
void VibrateDelay(int frames);

/// Patterns and cancelling do nothing until a gate is set, and then only while it answers true.
void SetEnabled(std::function<bool()> gate);
/// Milliseconds, alternately off and on; it goes on from index `repeat`, or stops when that is -1.
void Vibrate(std::vector<std::int64_t> pattern, int repeat);
void Cancel();

}  // namespace fivelane::Vibration
