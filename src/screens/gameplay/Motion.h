#pragma once

// The small movements that keep a run's boards alive. For layout files.

#include "engine/animation/Curve.h"
#include "ui/kit/Node.h"

namespace fivelane {

/// A pose over time, in real seconds.
struct Motion {
    float seconds = 1;
    Curve<float> scale{{0, 1}};
    Curve<float> alpha{{0, 1}};
    /// Sideways, in canvas units.
    Curve<float> sway{{0, 0}};
    bool loops = false;
};

/// Plays `motion` each time the node appears.
kit::Node Enters(kit::Node node, const Motion& motion);
/// Plays `motion` each time the node's `Animator` is asked for `GameplayHud::Beat`.
kit::Node Beats(kit::Node node, const Motion& motion);

}  // namespace fivelane
