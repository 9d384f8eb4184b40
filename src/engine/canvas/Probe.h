#pragma once

// What a player could see and touch right now, for the driver and for tests.
// Points are screen pixels from the bottom left.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace fivelane::Probe {

struct Target {
    std::string name;
    Vec2 point{};
};

/// Every object that a press would reach, back to front, each with a point at which it does.
std::vector<Target> ReachableControls();
/// The texts on the screen that no opaque panel hides, back to front, without direction marks.
std::vector<std::string> VisibleTexts();

/// A point of `object` at which a press reaches it, a control inside it or the control that it is part of.
/// Empty when it is hidden, covered or disabled.
std::optional<Vec2> PointOn(const Object& object);
/// As above, for the first reachable object of that name, else for the first label with that text.
/// "parent/name" tells apart the like-named controls of a list's cells.
std::optional<Vec2> PointOn(std::string_view nameOrText);

}  // namespace fivelane::Probe
