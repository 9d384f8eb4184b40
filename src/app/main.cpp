/*
 * Parses the command line, then steps the game until the app is asked to quit. A status from
 * parsing ends the process before an App exists, and a standard exception from either stage is
 * printed to stderr and becomes exit code 1.
 */
#include <fmt/core.h>

#include <thread>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/App.h"
#include "engine/Screen.h"
#include "platform/FramePacer.h"
#include "platform/Platform.h"

namespace fivelane {
namespace {

/// Often enough to notice being brought back.
constexpr int PausedFrameRate = 10;

void Play(platform::Options options) {
    App app(std::move(options));
    StartGame();
    platform::FramePacer pacer;
    while (!app.QuitRequested()) {
        app.Step(App::Drawing::On);
        // Read after the step, so a pause or a quality change made in it already sets this wait. A
        // paused game steps about every 100 ms.
        const int frameRate = app.IsPaused() ? PausedFrameRate : Screen::Quality().targetFrameRate;
        std::this_thread::sleep_until(pacer.NextFrame(std::chrono::steady_clock::now(), frameRate,
                                                      app.Platform().display.SyncedRefreshRate()));
    }
}

}  // namespace
}  // namespace fivelane

int main(int argc, char** argv) {
    try {
        fivelane::platform::Options options;
        fivelane::CommandLine commandLine("Fivelane, a music driving game", options);
        if (const auto status = commandLine.Parse({argv + 1, argv + argc})) return *status;
        fivelane::Play(std::move(options));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Fivelane cannot run: {}\n", error.what());
        return 1;
    }
}
