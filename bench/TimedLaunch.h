#pragma once

#include <thread>

#include "session/Session.h"
#include "session/TempFolder.h"

namespace fivelane {

/// A launch on the real clock, which does not wait for background work, that notes its longest frame.
struct TimedLaunch : Session {
    explicit TimedLaunch(std::function<void()> start = {}) {
        onLaunch = std::move(start);
        options.data = folder / "data";
        options.music = folder / "music";
        options.steppedFps.reset();
        Launch();
        Step();
        onFrame = [this](double seconds) {
            longestFrameMs = std::max(longestFrameMs, seconds * 1000);
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        };
    }
    ~TimedLaunch() { Quit(); }

    TempFolder folder;
    double longestFrameMs = 0;
};

}  // namespace fivelane
