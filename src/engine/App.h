#pragma once

#include <memory>

#include "engine/PerLaunch.h"
#include "engine/Time.h"
#include "platform/Display.h"
#include "platform/Options.h"

namespace fivelane {

namespace platform {
struct Platform;
}

/// One launch of the game: it owns the device, every scene and every singleton, and runs the frame.
/// One exists at a time.
class App {
public:
    /// Throws std::runtime_error, with one line for the player, when the game cannot run here.
    explicit App(platform::Options options);
    /// Ends the scenes, then the per-launch state, then the device.
    ~App();
    /// Runs the quit hooks and destroys every scene, for a caller who wants to look before the rest goes.
    void EndScenes();

    /// Throws when no launch is under way.
    static App& Current();
    platform::Platform& Platform() const { return *device; }

    enum class Drawing { Off, On };
    /// Runs one frame. While the app is paused it only listens for the way back; the first frame after that
    /// covers all the real time that went by.
    void Step(Drawing drawing);
    /// Draws things as they stand, without running a frame.
    platform::Picture Screenshot();

    /// The hooks hear only of a change.
    void SetFocused(bool on);
    void SetPaused(bool on);
    bool IsPaused() const { return paused; }

    /// Asks whoever steps the app to end the launch after this frame.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

private:
    void Handle(platform::InputEvent::Type event);
    void RunFrame(const ClockReading& now, Drawing drawing);

    std::unique_ptr<platform::Platform> device;
    double unplayedSeconds = 0;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    LaunchStore store;
};

}  // namespace fivelane
