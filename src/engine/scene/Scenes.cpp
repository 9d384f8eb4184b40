/*
 * Keeps a catalogue of scene builders and turns them into trees under new roots of the `World`.
 * `Load` builds at once, while `LoadSoon` goes through the `Scheduler` and ends in the same
 * `Load`. The searches walk the roots in order and stop at the first match.
 */
#include "engine/scene/Scenes.h"

#include <map>

#include "engine/Faults.h"
#include "engine/PerLaunch.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace fivelane::Scenes {
namespace {

struct Catalogue {
    std::map<std::string, Builder, std::less<>> builders;
    Ref<Object> persistent;
};

}  // namespace

void Register(std::string name, Builder builder) {
    // A later registration under the same name replaces the earlier builder.
    PerLaunch<Catalogue>().builders[std::move(name)] = std::move(builder);
}

Object& Load(std::string_view name) {
    const auto& builders = PerLaunch<Catalogue>().builders;
    // Holds the hooks until the return, after the builder has furnished the root; inside an outer
    // scope they wait for that one.
    const BuildScope whole;
    Object& root = World::Instance().AddRoot(std::string(name));
    if (const auto found = builders.find(name); found != builders.end()) {
        Faults::Guard("scene " + root.name, [&] { found->second(root); });
    } else {
        Faults::Report("missing scene " + root.name);
    }
    return root;
}

void LoadSoon(const Tracked& owner, std::string name, std::function<void(Object&)> done) {
    // Even with a delay of 0, the scheduler runs a call only in a later frame than the one it was
    // made in.
    Scheduler::Instance().Delay(owner, "scene load", 0, 0, [name = std::move(name), done = std::move(done)] {
        Object& root = Load(name);
        if (done) done(root);
    });
}

void Unload(std::string_view name) {
    if (Object* root = Loaded(name)) root->Destroy();
}

Object* Loaded(std::string_view name) {
    for (const auto& root : World::Instance().Roots()) {
        // Doomed roots are passed over, so after `Unload` and `Load` of one name in the same frame
        // this finds the new root.
        if (root->name == name && !root->Doomed()) return root.get();
    }
    return nullptr;
}

Object& Persistent() {
    Ref<Object>& root = PerLaunch<Catalogue>().persistent;
    // Also makes a fresh root if the earlier one has been destroyed, since the reference then
    // reads as empty.
    if (!root) root = World::Instance().AddRoot("Persistent");
    return *root;
}

Object* FindWhere(const std::function<bool(Object&)>& matches, Object::Search search) {
    for (const auto& root : World::Instance().Roots()) {
        if (Object* found = root->FindWhere(matches, search)) return found;
    }
    return nullptr;
}

Object* FindNamed(std::string_view name) {
    return FindWhere([&](const Object& each) { return each.name == name; });
}

Object* FindTagged(std::string_view tag) {
    return FindWhere([&](const Object& each) { return each.tag == tag; });
}

}  // namespace fivelane::Scenes
