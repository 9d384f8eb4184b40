/*
 * Drives routines and delayed calls, each tied to the lifetime of an owner. `Run` is called with a
 * phase and resumes the routines whose wait is over; the frame phase then makes the delayed calls
 * that are due. An entry ends when its owner dies or its `owner` field is cleared, and the sweep
 * at the end of a pass removes it. Entries live on the heap, so pointers to them hold while
 * callbacks add more.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/Faults.h"
#include "engine/PerLaunch.h"
#include "engine/Time.h"

namespace fivelane {
namespace {

/// Frame times add up inexactly, and a wait of whole frames should not run one frame over.
bool Reached(double now, double due) { return now + 1e-6 >= due; }

}  // namespace

Wait NextFrame() { return Wait(); }
// The deadline is fixed when the wait is made, not when it is awaited.
Wait Seconds(double seconds) { return Wait(Wait::Kind::GameTime, Time::Now() + seconds); }
Wait RealSeconds(double seconds) { return Wait(Wait::Kind::RealTime, Time::RealNow() + seconds); }
Wait NextFixedStep() { return Wait(Wait::Kind::FixedStep); }
Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }

bool Scheduler::Entry::Is(const Tracked& wanted, Selection wantedName) const {
    // A cleared entry matches nobody, because no `Tracked` is given slot 0.
    return owner == wanted.GetLifetime() && (!wantedName || name == *wantedName);
}

Scheduler& Scheduler::Instance() { return PerLaunch<Scheduler>(); }

void Scheduler::StartRoutine(const Tracked& owner, std::string_view name, Routine routine) {
    if (!routine.handle) return;
    Running& running = *routines.emplace_back(std::make_unique<Running>());
    running.owner = owner.GetLifetime();
    running.name = name;
    running.routine = std::move(routine);
    // Each `co_await` writes its handle and wait through this pointer, and an awaited routine
    // inherits it; so `position` names the innermost routine.
    running.routine.handle.promise().position = &running.position;
    running.position.resumeAt = running.routine.handle;
    // Runs up to the first wait before `StartRoutine` returns.
    Resume(running);
}

void Scheduler::StopRoutines(const Tracked& owner, Selection name) {
    // By index: a routine's locals are destroyed here, and their destructors may start others.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        Running& running = *routines[i];
        if (!running.Is(owner, name)) continue;
        running.owner = {};
        // A routine that stops itself is still on the call stack, so its frame is left for
        // `Resume` to destroy once it has suspended.
        if (!running.executing) running.routine = {};
    }
}

bool Scheduler::IsRunning(const Tracked& owner, std::string_view name) const {
    return std::ranges::any_of(routines, [&](const auto& each) { return each->Is(owner, name); });
}

void Scheduler::Delay(const Tracked& owner, std::string_view name, double seconds, double interval,
                      std::function<void()> call) {
    calls.push_back(
        std::make_unique<DelayedCall>(DelayedCall{{owner.GetLifetime(), std::string(name), Time::Frame()},
                                                  Time::Now() + seconds,
                                                  interval,
                                                  std::move(call)}));
}

void Scheduler::CancelDelayed(const Tracked& owner, Selection name) {
    for (const auto& call : calls) {
        // Only marked, as `RunDelayedCalls` may be holding a pointer to this entry.
        if (call->Is(owner, name)) call->owner = {};
    }
}

bool Scheduler::IsDelayed(const Tracked& owner, std::string_view name) const {
    return std::ranges::any_of(calls, [&](const auto& each) { return each->Is(owner, name); });
}

void Scheduler::Run(Phase phase) {
    RunRoutines(phase);
    if (phase == Phase::Frame) RunDelayedCalls();
}

bool Scheduler::IsDue(const Running& running, Phase phase) {
    const Wait& wait = running.position.wait;
    // A routine resumed in frame 10 is not asked again before frame 11. Fixed step and end of
    // frame skip this test, so such a wait can end within the same frame.
    const bool inLaterFrame = phase == Phase::Frame && Time::Frame() > running.scheduledIn;
    switch (wait.kind) {
        case Wait::Kind::Frame: return inLaterFrame;
        case Wait::Kind::GameTime: return inLaterFrame && Reached(Time::Now(), wait.until);
        case Wait::Kind::RealTime: return inLaterFrame && Reached(Time::RealNow(), wait.until);
        case Wait::Kind::Condition: return inLaterFrame && wait.condition();
        case Wait::Kind::FixedStep: return phase == Phase::FixedStep;
        case Wait::Kind::EndOfFrame: return phase == Phase::EndOfFrame;
    }
    return false;
}

void Scheduler::Resume(Running& running) {
    running.executing = true;
    running.position.resumeAt.resume();
    running.executing = false;
    running.scheduledIn = Time::Frame();
    // This is the outermost routine. An error in an awaited one is rethrown in its caller, and
    // gets here only if nobody catches it.
    if (running.routine.handle.done()) {
        running.owner = {};
        if (running.routine.handle.promise().error) {
            // `await_resume` rethrows the stored error, this time inside the guard.
            Faults::Guard("routine " + running.name, [&] { running.routine.await_resume(); });
        }
    }
    // Covers a routine that has ended, was stopped while executing, or lost its owner meanwhile.
    if (!running.owner.Alive()) running.routine = {};
}

void Scheduler::RunRoutines(Phase phase) {
    // The count is taken first: routines started during this pass have already run to their first
    // wait.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        Running& running = *routines[i];
        if (!running.owner.Alive()) continue;
        try {
            // The owner is checked again because a wait's condition may itself stop the routine or
            // destroy the owner.
            if (IsDue(running, phase) && running.owner.Alive()) Resume(running);
        } catch (const std::exception& error) {
            // Only a wait's condition can throw here; it would do so again every frame.
            Faults::Report("condition of routine " + running.name + ": " + error.what());
            running.owner = {};
            running.routine = {};
        }
    }
    std::erase_if(routines, [](const auto& each) { return !each->owner.Alive(); });
}

void Scheduler::RunDelayedCalls() {
    // Collected first, so that calls added by a callback stay out of this pass.
    std::vector<DelayedCall*> due;
    for (const auto& call : calls) {
        if (Time::Frame() > call->scheduledIn && Reached(Time::Now(), call->due)) due.push_back(call.get());
    }
    // A long frame must not reorder calls that were meant to follow one another.
    std::ranges::stable_sort(due, {}, &DelayedCall::due);
    for (DelayedCall* call : due) {
        // An earlier call in this pass may have cancelled this one or destroyed its owner.
        if (!call->owner.Alive()) continue;
        if (call->interval > 0) {
            // With due 10 and interval 0.5, a run at 10.1 gives 10.5, but one at 12 gives 12:
            // missed repeats are dropped, not made up. Set before the call, so that a cancel from
            // within it lasts.
            call->due = std::max(call->due + call->interval, Time::Now());
        } else {
            // Cleared before the call, so `IsDelayed` is already false inside it unless it
            // schedules anew.
            call->owner = {};
        }
        Faults::Guard("delayed call " + call->name, call->call);
    }
    std::erase_if(calls, [](const auto& each) { return !each->owner.Alive(); });
}

}  // namespace fivelane
