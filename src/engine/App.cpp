#include "engine/App.h"

#include "engine/Random.h"
#include "engine/contact/Trigger.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/sound/Playback.h"
#include "engine/tween/Tween.h"

namespace fivelane {

App::App(const ClockReading& now, std::uint64_t seed) {
    Time::SetCalendar(now);
    Random::Source() = RandomSource(seed);
    Scenes::Persistent();  // made first, so that it is destroyed last
}

App::~App() {
    World::Instance().TellQuit();
    World::Instance().DestroyAll();
}

void App::Step(const ClockReading& now) {
    World& world = World::Instance();
    Scheduler& scheduler = Scheduler::Instance();
    Time::BeginFrame(now);
    SoundStage::Instance().Advance(now.elapsed);
    world.RunStartHooks();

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

    scheduler.Run(Scheduler::Phase::EndOfFrame);
    world.DestroyDoomed();
}

void App::SetFocused(bool focused) { World::Instance().TellFocus(focused); }

void App::SetPaused(bool paused) {
    SoundStage::Instance().SetSuspended(paused);
    World::Instance().TellPause(paused);
}

}  // namespace fivelane
