#pragma once

#include <cstdint>

#include "engine/PerLaunch.h"
#include "engine/Time.h"

namespace fivelane {

/// One launch of the game: it owns every scene and singleton, and runs the frame. One exists at a time.
class App {
public:
    App(const ClockReading& now, std::uint64_t seed);
    /// Quits: the quit hooks run, then every scene is destroyed, then the per-launch state.
    ~App();

    /// Runs one frame.
    void Step(const ClockReading& now);

    void SetFocused(bool focused);
    void SetPaused(bool paused);

private:
    LaunchStore store;
};

}  // namespace fivelane
