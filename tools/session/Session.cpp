/*
 * Owns one App at a time and drives it frame by frame, turning gestures into input events. Input
 * is queued by Inject and then a Step runs the frame that takes it in, so the order of injection
 * is the order of play. Launch and Quit carry the fault count, the last fault and the calendar
 * over from one App to the next. Stepping or sending input needs a launch under way.
 */
#include "session/Session.h"

#include "engine/CurrentPlatform.h"
#include "engine/Faults.h"

namespace fivelane {

using EventType = platform::InputEvent::Type;

platform::Options Session::RepeatableOptions() {
    return {
        .headless = true, .steppedFps = 60, .date = platform::ParseLocalDate("2027-01-31T09:00"), .seed = 1};
}

void Session::Launch() {
    // Has to come before the new App is made, because it may move options.date on.
    Quit();
    app = std::make_unique<App>(options);
    if (onLaunch) onLaunch();
}

void Session::Quit() {
    if (!app) return;
    // Comes first so that faults raised while the scenes end are still counted below, before the
    // App is gone.
    app->EndScenes();
    earlierFault = LastFault();
    earlierFaults = FaultCount();
    // A date that was changed for the next launch stands.
    const platform::Platform& device = app->Platform();
    // An equal date means that nobody has set a new one since the launch, so the next launch
    // starts from the clock's present time. An unset date stays unset.
    if (options.date && options.date == device.options.date) options.date = device.clock.Calendar();
    app.reset();
}

// The sum needs Faults::Count to cover the current launch alone: 2 from before and 1 now make 3.
int Session::FaultCount() const { return earlierFaults + (app ? Faults::Count() : 0); }

std::string Session::LastFault() const { return app && Faults::Count() > 0 ? Faults::Last() : earlierFault; }

void Session::Step(int frames) {
    if (!app) throw std::logic_error("no launch is under way");
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        app->Step(drawing);
        // The time is taken before the callback runs, so its own work is not measured.
        if (onFrame) onFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

int Session::FramesIn(double seconds) const {
    return static_cast<int>(std::lround(seconds * options.steppedFps.value_or(60)));
}

void Session::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Session::WaitUntil(const std::function<bool()>& done, double seconds) {
    const platform::Clock& clock = CurrentPlatform().clock;
    // Half a frame of slack absorbs rounding in the clock. Wait(0.05) at 60 frames a second ends
    // once 0.0417 s have passed, which is after the third frame; without it, a sum just short of
    // 0.05 would cost a fourth.
    const double halfFrame = options.steppedFps ? 0.5 / *options.steppedFps : 0;
    // `done` is asked before the time is checked, so success on the last frame counts, and with 0
    // seconds it is asked once and no frame runs. It must not quit or relaunch, as `clock` belongs
    // to this launch.
    for (const double end = clock.Seconds() + seconds - halfFrame; !done(); Step()) {
        if (clock.Seconds() >= end) return false;
    }
    return true;
}

void Session::Inject(platform::InputEvent event) { CurrentPlatform().display.Inject(std::move(event)); }

void Session::Press(Vec2 position) {
    Inject({.type = EventType::PointerDown, .position = position});
    Step();
}

void Session::MoveTo(Vec2 position) {
    Inject({.type = EventType::PointerMove, .position = position});
    Step();
}

void Session::Release() {
    Inject({.type = EventType::PointerUp, .position = Input::PointerPosition()});
    Step();
}

void Session::TurnWheel(Vec2 position, float notches) {
    // The pointer moves first, so the wheel turns at `position`.
    Inject({.type = EventType::PointerMove, .position = position});
    Inject({.type = EventType::Wheel, .wheel = notches});
    Step();
}

void Session::Type(std::string text) {
    Inject({.type = EventType::Text, .text = std::move(text)});
    Step();
}

void Session::Background() {
    Inject({EventType::FocusLost});
    Inject({EventType::Paused});
    Step();
}

void Session::Foreground() {
    Inject({EventType::Resumed});
    Inject({EventType::FocusGained});
    Step();
}

void Session::Tap(Vec2 position) {
    Press(position);
    Release();
}

void Session::Drag(Vec2 from, Vec2 to, double seconds) {
    // At least one move, so that the pointer arrives and the division below is never by zero. 0.25
    // s at 60 frames a second is 15 moves, or 17 frames with the press and release.
    const int frames = std::max(1, FramesIn(seconds));
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Release();
}

void Session::TapKey(Key key) {
    Inject({.type = EventType::KeyDown, .key = key});
    // Unlike in Tap, both events are queued before the first frame runs.
    Inject({.type = EventType::KeyUp, .key = key});
    Step(2);
}

}  // namespace fivelane
