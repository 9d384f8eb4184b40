#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Math.h"

namespace fivelane {

/// Runs the app with no display on a stepped clock, launch after launch, and works its pointer and keyboard
/// as a player would. The driver, the tests and the benchmarks are built on it.
class Session {
public:
    /// Options for a repeatable run: headless, 60 frames a second, a fixed seed and date.
    static platform::Options RepeatableOptions();

    /// May be changed between launches.
    platform::Options options = RepeatableOptions();
    /// Called at each launch, to register and load scenes.
    std::function<void()> onLaunch;
    /// Called after each frame with the wall time that it took.
    std::function<void(double seconds)> onFrame;
    App::Drawing drawing = App::Drawing::Off;

    /// Quits first, if a launch is under way. The calendar goes on from where the last launch left it.
    void Launch();
    void Quit();
    bool IsRunning() const { return app != nullptr; }
    /// Of this launch and the earlier ones together.
    int FaultCount() const;
    /// The latest of those; empty when there has been none.
    std::string LastFault() const;

    void Step(int frames = 1);
    /// Steps through this much real time, to the nearest frame.
    void Wait(double seconds);
    /// Steps until `done` holds, for at most this much real time, and returns whether it does.
    bool WaitUntil(const std::function<bool()>& done, double seconds = 10);

    // Each of these takes one frame. Positions are screen pixels from the bottom left.
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();
    void TurnWheel(Vec2 position, float notches);
    void Type(std::string text);
    void Background();
    void Foreground();

    // These take several.
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void TapKey(Key key);

    /// Queues any event for the next frame.
    void Inject(platform::InputEvent event);

private:
    int FramesIn(double seconds) const;

    std::unique_ptr<App> app;
    int earlierFaults = 0;
    std::string earlierFault;
};

}  // namespace fivelane
