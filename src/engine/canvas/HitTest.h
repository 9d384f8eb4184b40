#pragma once

// Who would hear the pointer at a pixel. For the engine.

#include <span>

#include "engine/canvas/Placed.h"

namespace fivelane {

template <class Handler>
std::vector<Handler*> LiveHandlers(const Object& object) {
    std::vector<Handler*> handlers;
    for (const auto& component : object.Components()) {
        if (auto* handler = component->Live() ? dynamic_cast<Handler*>(component.get()) : nullptr) {
            handlers.push_back(handler);
        }
    }
    return handlers;
}

/// The nearest of `from` and its ancestors with such a handler; null when there is none, or no `from`.
template <class Handler>
Object* NearestWith(Object* from) {
    while (from && LiveHandlers<Handler>(*from).empty()) from = from->Parent();
    return from;
}

struct Hit {
    /// The frontmost object that stops the pointer; null when it falls through the canvas.
    Object* front = nullptr;
    /// The one that a press would go to; null when there is none, or it cannot be used now.
    Object* pressed = nullptr;
    /// False inside a group that is not interactable.
    bool usable = false;
};

Hit HitTest(std::span<const Placed> screen, Vec2 pixel);

}  // namespace fivelane
