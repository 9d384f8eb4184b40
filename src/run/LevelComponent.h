#pragma once

#include "engine/PerLaunch.h"
#include "engine/scene/Object.h"

namespace fivelane {

/// Base of a component of which each level scene has one.
template <class T>
class LevelComponent : public Component {
public:
    /// That of the level loaded last; empty when it has been unloaded.
    static Ref<T> Instance() { return static_cast<T*>(PerLaunch<Slot>().newest.Get()); }

protected:
    LevelComponent() { PerLaunch<Slot>().newest = static_cast<Component*>(this); }

private:
    struct Slot {
        Ref<Component> newest;
    };
};

}  // namespace fivelane
