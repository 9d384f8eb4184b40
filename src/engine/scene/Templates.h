#pragma once

// Things that are made by name: a template is a function that furnishes a fresh object.
// A name is a path, such as "SpawnItem/1001" or "Cars/comet.prefab". Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace fivelane {

using Builder = std::function<void(Object&)>;

namespace Templates {

/// Replaces an earlier template of that name.
void Register(std::string name, Builder builder);
bool Has(std::string_view name);
/// The full names of the templates under a folder such as "SpawnItem", sorted.
std::vector<std::string> NamesIn(std::string_view folder);

/// Builds one under `parent`, named as the template is without its folder and extension. `prepare` runs on
/// it before any of its hooks. A missing template is a fault, and gives a bare object.
Object& Make(std::string_view name, Object& parent, const Builder& prepare = {});

/// Asks for a template as an addressed asset: `done` hears in the next frame whether it exists.
void Request(const Tracked& owner, std::string name, std::function<void(bool found)> done);

}  // namespace Templates
}  // namespace fivelane
