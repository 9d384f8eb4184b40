/*
 * Runs one launch of the game from set-up to the last destroyed object. `Step` opens a device
 * frame, handles the input events and, unless paused, lets `RunFrame` take the world through its
 * hooks, fixed steps, tweens, drawing and clean-up in a fixed order. Real time gathers in
 * `unplayedSeconds` until a frame uses it.
 */
#include "engine/App.h"

#include <random>
#include <utility>

#include "engine/CurrentPlatform.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/canvas/Pointer.h"
#include "engine/contact/Trigger.h"
#include "engine/gpu/Program.h"
#include "engine/render/Darkroom.h"
#include "engine/render/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/sound/Playback.h"
#include "engine/tween/Tween.h"

namespace fivelane {
namespace {

struct Running {
    App* app = nullptr;
};

ClockReading Read(const platform::Clock& clock, double elapsed) {
    return {elapsed, std::chrono::floor<std::chrono::milliseconds>(clock.Calendar()), clock.UtcOffset()};
}

}  // namespace

platform::Platform& CurrentPlatform() { return App::Current().Platform(); }

App& App::Current() { return *PerLaunch<Running>().app; }

App::App(platform::Options options) : device(std::make_unique<platform::Platform>(std::move(options))) {
    // `Current` and `CurrentPlatform` find the launch through this pointer, so it is set before
    // the rest of the set-up.
    PerLaunch<Running>().app = this;
    Time::SetCalendar(Read(device->clock, 0));
    // A given seed makes the random numbers repeatable from launch to launch.
    Random::Source() = RandomSource(device->options.seed.value_or(std::random_device()()));
    SoundStage::Instance().SetOutput(*device->audio);
    Scenes::Persistent();  // made first, so that it is destroyed last
}

// The members go after this body, in reverse order of declaration: `store` first and `device`
// last, so per-launch state can still use the device while it ends.
App::~App() { EndScenes(); }

void App::EndScenes() {
    // The quit hooks run while all objects still exist, so they can reach one another.
    World::Instance().TellQuit();
    World::Instance().DestroyAll();
}

void App::Step(Drawing drawing) {
    const double elapsed = device->BeginFrame();
    // Counted in paused steps as well: after three of them at 0.5 s, a running step of 0.1 s plays
    // 1.6 s.
    unplayedSeconds += elapsed;
    SoundStage::Instance().Advance(elapsed);
    for (const auto event : Input::BeginFrame(/*lastFrameRan=*/!paused)) Handle(event);
    // Tested after the events, so a resume runs its frame in the same step and a pause stops it at
    // once.
    if (!paused) RunFrame(Read(device->clock, std::exchange(unplayedSeconds, 0)), drawing);
    device->EndFrame();
}

void App::RunFrame(const ClockReading& now, Drawing drawing) {
    World& world = World::Instance();
    Scheduler& scheduler = Scheduler::Instance();
    Time::BeginFrame(now);
    world.RunStartHooks();
    Pointer::Dispatch();

    // May run several times in a frame or not at all, depending on the time that has gathered.
    while (Time::NextFixedStep()) {
        world.RunFixedStepHooks();
        Trigger::StepContacts();
        scheduler.Run(Scheduler::Phase::FixedStep);
    }

    world.RunFrameHooks();
    scheduler.Run(Scheduler::Phase::Frame);
    tween::Advance();
    world.RunLateHooks();
    world.RunStartHooks();  // nothing is drawn before it has started

    if (drawing == Drawing::On) {
        const int linked = gpu::Program::LinkCount();
        DrawFrame();
        device->display.Present();
        // Compiling shaders leaves the drawing library's heap full of holes, which a frame that loads
        // anyway can afford to hand back.
        if (gpu::Program::LinkCount() != linked) platform::Platform::GiveBackFreeMemory();
    }

    scheduler.Run(Scheduler::Phase::EndOfFrame);
    // Counted right before the destruction, so that roots added earlier in the frame cannot hide a
    // loss. The costly clean-up runs only when a root has gone.
    const std::size_t scenes = world.Roots().size();
    world.DestroyDoomed();
    if (world.Roots().size() < scenes) {
        Darkroom::Instance().ForgetUnusedShaders();
        platform::Platform::GiveBackFreeMemory();
    }
}

platform::Picture App::Screenshot() {
    DrawFrame();
    return device->display.Capture();
}

void App::Handle(platform::InputEvent::Type event) {
    using Type = platform::InputEvent::Type;
    if (event == Type::FocusGained || event == Type::FocusLost) SetFocused(event == Type::FocusGained);
    if (event == Type::Paused || event == Type::Resumed) SetPaused(event == Type::Paused);
    if (event == Type::Quit) RequestQuit();
}

void App::SetFocused(bool on) {
    // Stores the new state before the hooks run and tells them only if it differs from the old.
    if (std::exchange(focused, on) != on) World::Instance().TellFocus(on);
}

void App::SetPaused(bool on) {
    // `paused` is already new when the hooks run, so `IsPaused` agrees with what they are told.
    if (std::exchange(paused, on) == on) return;
    // No frame ran in the background, and the hooks need to know how long the app was away.
    Time::SetCalendar(Read(device->clock, 0));
    SoundStage::Instance().SetSuspended(on);
    World::Instance().TellPause(on);
}

}  // namespace fivelane
