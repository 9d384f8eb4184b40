/*
 * Forwards a component's switches to the World and its routines and delayed calls to the
 * Scheduler, with the component itself as the owner. Routines need an active object when they
 * start, while delayed calls are passed on without that check.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace fivelane {

Transform& Component::GetTransform() const { return object->transform; }

void Component::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    // Before it is attached, only the flag changes; Object::Attach settles the component later.
    if (object) World::Instance().Settle({this});
}

void Component::DestroyComponent() {
    SetEnabled(false);
    World::Instance().Doom(*this);
}

void Component::StartRoutine(std::string_view name, Routine routine) {
    if (!object->ActiveInScene() || ended) {
        Log::Warning("Routine '{}' was not started: '{}' is inactive", name, object->name);
        return;
    }
    // Stays set even after the routines have finished; only StopAllRoutines clears it.
    hasRoutines = true;
    Scheduler::Instance().StartRoutine(*this, name, std::move(routine));
}

void Component::RestartRoutine(std::string_view name, Routine routine) {
    StopRoutine(name);
    StartRoutine(name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) { Scheduler::Instance().StopRoutines(*this, name); }

void Component::StopAllRoutines() {
    // The flag spares the scheduler a search for components that never started a routine. No name
    // at all means any name, whereas an empty name is a name like others.
    if (std::exchange(hasRoutines, false)) Scheduler::Instance().StopRoutines(*this, std::nullopt);
}

bool Component::IsRunning(std::string_view name) const {
    return Scheduler::Instance().IsRunning(*this, name);
}

void Component::After(double seconds, std::string_view name, std::function<void()> call) {
    // An interval of 0 makes the call a single one.
    Scheduler::Instance().Delay(*this, name, seconds, 0, std::move(call));
}

void Component::Every(double first, double interval, std::string_view name, std::function<void()> call) {
    Scheduler::Instance().Delay(*this, name, first, interval, std::move(call));
}

void Component::CancelDelayed(std::string_view name) { Scheduler::Instance().CancelDelayed(*this, name); }

void Component::CancelAllDelayed() { Scheduler::Instance().CancelDelayed(*this, std::nullopt); }

bool Component::IsDelayed(std::string_view name) const {
    return Scheduler::Instance().IsDelayed(*this, name);
}

}  // namespace fivelane
