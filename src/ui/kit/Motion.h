#pragma once

// The small movements that keep a board alive.

#include "engine/animation/Curve.h"
#include "ui/kit/Node.h"

namespace fivelane::kit {

/// A pose over time, in real seconds.
struct Motion {
    float seconds = 1;
    Curve<float> scale{{0, 1}};
    Curve<float> alpha{{0, 1}};
    /// Right and up from the node's place, in canvas units. Not for a child of a row or a column.
    Curve<float> sway{}, rise{};
    bool loops = false;
};

/// Plays `motion` each time the node appears.
Node Enters(Node node, const Motion& motion);
/// Plays `motion` each time `Beat` is called on the node's object.
Node Beats(Node node, const Motion& motion);
void Beat(const Object& object);

}  // namespace fivelane::kit
