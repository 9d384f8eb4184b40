#pragma once

#include <string>
#include <vector>

#include "engine/scene/Templates.h"

namespace fivelane {

/// Keeps inactive copies of one thing for reuse. The copies are children of `home`, and die with it.
class Pool {
public:
    /// Copies of a template.
    Pool(Object& home, std::string templateName);
    /// Objects named `name` and furnished by `builder`.
    Pool(Object& home, std::string name, Builder builder);

    /// Builds copies until `count` are waiting.
    void Fill(int count);
    /// A waiting copy, or a new one. `prepare` runs on it just before it is activated.
    Object& Take(const Builder& prepare = {});
    /// Deactivates it and brings it home. Returns false, doing nothing, when it is already waiting.
    bool Return(Object& object);

    int Waiting() const { return static_cast<int>(waiting.size()); }

private:
    Ref<Object> home;
    std::function<Object&(Object& home)> makeInactive;
    std::vector<Ref<Object>> waiting;
};

}  // namespace fivelane
