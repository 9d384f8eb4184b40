#include "platform/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace fivelane::platform {
namespace {

/// Where the monitor keeps time, the pacer runs this much fast, so that it only guards against a driver that
/// does not really wait and never makes a frame miss its refresh.
constexpr double Lead = 0.97;

}  // namespace

FramePacer::TimePoint FramePacer::NextFrame(TimePoint now, int frameRate, int refreshRate) {
    double period = 1.0 / std::max(1, frameRate);
    if (refreshRate > 0) {
        // Every frame is shown for the same whole number of refreshes, or the road would judder.
        const double refreshes = std::max(1.0, std::floor(refreshRate * period + 0.1));
        period = refreshes / refreshRate * (refreshes == 1 ? Lead : 1);
    }
    due = std::max(now, due + std::chrono::round<TimePoint::duration>(std::chrono::duration<double>(period)));
    return due;
}

}  // namespace fivelane::platform
