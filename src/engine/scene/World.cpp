/*
 * Runs the hooks of components through their whole life, from creation to destruction. Settle
 * creates and enables what a change of activity has woken, start hooks run just before the next
 * round of frame or step hooks, and the rounds walk one list in creation order. Destruction is
 * queued, then carried out by DestroyDoomed, which runs the last hooks, frees the targets and
 * closes the gaps left in the list.
 */
#include "engine/scene/World.h"

#include <fmt/format.h>

#include "engine/Faults.h"
#include "engine/PerLaunch.h"

namespace fivelane {

World& World::Instance() { return PerLaunch<World>(); }

Object& World::AddRoot(std::string name) {
    return *roots.emplace_back(std::make_unique<Object>(Object::Key{}, std::move(name), nullptr, true));
}

// A hook that throws a std::exception is reported and the caller carries on, so one failing
// component does not stop the rest. The argument types come from the hook alone, since
// type_identity_t keeps the arguments out of deduction.
template <class... Args>
void World::Call(Component& component, void (Component::*hook)(Args...), std::type_identity_t<Args>... args) {
    try {
        (component.*hook)(args...);
    } catch (const std::exception& error) {
        Faults::Report(
            fmt::format("{} on '{}': {}", TypeName(typeid(component)), component.object->name, error.what()));
    }
}

void World::Settle(const std::vector<Component*>& changed) {
    if (buildDepth > 0) {
        awaitingBuild.insert(awaitingBuild.end(), changed.begin(), changed.end());
        return;
    }
    // Two passes, so that every component of the batch has had its chance at OnCreate before any
    // gets OnEnable.
    for (Component* component : changed) Create(*component);
    for (Component* component : changed) Switch(*component);
}

void World::EndBuild() {
    // Only the outermost build settles. The list is emptied first, so hooks that begin another
    // build collect into a fresh one.
    if (--buildDepth == 0) Settle(std::exchange(awaitingBuild, {}));
}

void World::Create(Component& component) {
    // OnCreate runs once at most. A component on an inactive object stays unlisted until a later
    // Settle finds it active.
    if (component.listedAt >= 0 || component.ended || !component.object->ActiveInScene()) return;
    component.listedAt = static_cast<int>(created.size());
    created.push_back(&component);
    Call(component, &Component::OnCreate);
}

// Compares the state that is due with the recorded one, so repeated calls run no hook twice. The
// new state is recorded before the hook, which may itself lead back here.
void World::Switch(Component& component) {
    const bool live =
        component.listedAt >= 0 && !component.ended && component.enabled && component.object->ActiveInScene();
    if (live == component.live) return;
    component.live = live;
    if (live && !component.started) awaitingStart.emplace_back(component);
    Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void World::RunStartHooks() {
    // By index: a start hook may bring more components to life.
    for (std::size_t i = 0; i < awaitingStart.size(); ++i) {
        Component* component = awaitingStart[i].Get();
        // An entry may be gone, disabled again, or queued twice by being switched off and on
        // before its start. One skipped while disabled is queued anew when it is next enabled.
        if (!component || !component->live || component->started) continue;
        component->started = true;
        Call(*component, &Component::OnStart);
    }
    awaitingStart.clear();
}

void World::RunHooks(void (Component::*hook)()) {
    RunStartHooks();
    // The count is taken up front, so components created by a hook wait for the next round. Null
    // entries are not tested for: CloseGaps must have run after any destruction, and none may be
    // carried out from inside a hook.
    for (std::size_t i = 0, count = created.size(); i < count; ++i) {
        Component& component = *created[i];
        // A component that an earlier hook has just enabled is live but not started, and sits out
        // this round.
        if (component.live && component.started) Call(component, hook);
    }
}

void World::RunFixedStepHooks() { RunHooks(&Component::OnFixedStep); }
void World::RunFrameHooks() { RunHooks(&Component::OnFrame); }
void World::RunLateHooks() { RunHooks(&Component::OnLateFrame); }

// Disabled components on active objects hear news too, as neither `enabled` nor `live` is
// consulted.
bool World::HearsNews(const Component& component) {
    return component.listedAt >= 0 && component.object->ActiveInScene();
}

template <class... Args>
void World::TellAll(void (Component::*hook)(Args...), Args... args) {
    for (std::size_t i = 0, count = created.size(); i < count; ++i) {
        if (HearsNews(*created[i])) Call(*created[i], hook, args...);
    }
}

void World::TellFocus(bool focused) { TellAll(&Component::OnFocus, focused); }
void World::TellPause(bool paused) { TellAll(&Component::OnPause, paused); }
void World::TellQuit() { TellAll(&Component::OnQuit); }

void World::TellContact(Object& object, Object& other, bool began) {
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        if (!HearsNews(component)) continue;
        Call(component, began ? &Component::OnTriggerEnter : &Component::OnTriggerExit, other);
    }
}

// The flag goes up first: it makes a repeated call return at once, and makes Switch run OnDisable
// ahead of OnDestroy. A component that was never created gets no OnDestroy.
void World::End(Component& component) {
    if (std::exchange(component.ended, true)) return;
    Switch(component);
    component.StopAllRoutines();
    if (component.listedAt < 0) return;
    Call(component, &Component::OnDestroy);
    // The slot is nulled, not erased, so the places recorded in other components stay right until
    // CloseGaps.
    created[std::exchange(component.listedAt, -1)] = nullptr;
}

void World::Remove(Object& object) {
    // A destruction hook may add to the dying tree, so go round until nothing in it is left to end.
    for (bool endedAny = true; endedAny;) {
        endedAny = false;
        for (Component* component : object.ComponentsOfTree(Object::Search::All)) {
            // Read before End sets the flag, so the loop stops after a pass that found everything
            // already ended.
            endedAny |= !component->ended;
            End(*component);
        }
    }
    if (object.parent) {
        object.Detach();
    } else {
        const auto place = std::ranges::find(roots, &object, &std::unique_ptr<Object>::get);
        // Ownership is taken out first, so the object is freed only after `roots` is whole again.
        const std::unique_ptr<Object> root = std::move(*place);
        roots.erase(place);
    }
}

void World::Remove(Component& component) {
    End(component);
    auto& siblings = component.object->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> removed = std::move(*place);
    siblings.erase(place);
}

void World::DestroyDoomed() {
    if (doomedObjects.empty() && doomedComponents.empty()) return;
    // Destruction hooks may doom more, so both queues are drained until they stay empty. Each pass
    // walks a list swapped out of the member, which those hooks can then append to freely.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            // Skips a target that is already gone, such as one doomed twice.
            if (component) Remove(*component);
        }
        for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
            if (object) Remove(*object);
        }
    }
    CloseGaps();
}

void World::DestroyAll() {
    // Every hook runs before anything is freed, newest scene first, so that a level can still reach the
    // managers it leans on and none of them is made anew on the way out.
    for (std::size_t i = roots.size(); i-- > 0;) {
        // The removals below call End again, which returns at once for these and runs hooks only
        // for components added meanwhile.
        for (Component* component : roots[i]->ComponentsOfTree(Object::Search::All)) End(*component);
    }
    while (!roots.empty()) Remove(*roots.back());
    CloseGaps();
}

void World::CloseGaps() {
    // Creation order survives, but places shift: after {A, null, B}, B moves from 2 to 1 and must
    // be told so.
    std::erase(created, nullptr);
    for (std::size_t i = 0; i < created.size(); ++i) created[i]->listedAt = static_cast<int>(i);
}

}  // namespace fivelane
