#pragma once

#include <chrono>

namespace fivelane::platform {

/// Holds a window's loop to a frame rate.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// When the frame after the one that ended at `now` should begin. `refreshRate` is the monitor's, if
    /// presenting waits for it, or else 0. Time lost in a slow frame is not made up for.
    TimePoint NextFrame(TimePoint now, int frameRate, int refreshRate);

private:
    TimePoint due;
};

}  // namespace fivelane::platform
