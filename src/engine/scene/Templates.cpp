/*
 * Maps template names to builders and makes objects from them. `Make` builds a child of the given
 * parent at once, whereas `Request` only answers, through the `Scheduler`, whether a name is
 * registered. Names are paths, and the part before a slash serves as a folder.
 */
#include "engine/scene/Templates.h"

#include <filesystem>
#include <map>

#include "engine/Faults.h"
#include "engine/PerLaunch.h"
#include "engine/scene/Scheduler.h"

namespace fivelane::Templates {
namespace {

struct Catalogue {
    std::map<std::string, Builder, std::less<>> builders;
};

auto& Builders() { return PerLaunch<Catalogue>().builders; }

}  // namespace

void Register(std::string name, Builder builder) { Builders()[std::move(name)] = std::move(builder); }

bool Has(std::string_view name) { return Builders().contains(name); }

std::vector<std::string> NamesIn(std::string_view folder) {
    // The slash keeps "Car" from matching "Cars/Taxi"; names in nested folders do match.
    const std::string prefix = std::string(folder) + '/';
    std::vector<std::string> names;
    for (const auto& [name, builder] : Builders()) {
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

Object& Make(std::string_view name, Object& parent, const Builder& prepare) {
    const BuildScope whole;
    // The object is named after the last part of the path, without extension: "Cars/Taxi" gives
    // "Taxi".
    Object& object = parent.AddChild(std::filesystem::path(name).stem().string());
    if (const auto found = Builders().find(name); found != Builders().end()) {
        found->second(object);
    } else {
        Faults::Report("missing template " + std::string(name));
    }
    // Still inside the scope, so `prepare` can change the object before its hooks run; it gets a
    // bare object when the template is missing.
    if (prepare) prepare(object);
    return object;
}

void Request(const Tracked& owner, std::string name, std::function<void(bool)> done) {
    Scheduler::Instance().Delay(owner, "template request", 0, 0,
                                [name = std::move(name), done = std::move(done)] { done(Has(name)); });
}

}  // namespace fivelane::Templates
