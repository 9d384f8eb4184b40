#include <fmt/format.h>

#include <utility>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/canvas/Probe.h"

namespace fivelane::drive {
namespace {

constexpr double SecondsToAppear = 5;
/// Some controls bob for ever, so one that has not settled by now is tapped on the move.
constexpr double SecondsToSettle = 1;
constexpr float StillPixels = 1;

std::vector<std::string> ControlNames() {
    std::vector<std::string> names;
    for (Probe::Target& control : Probe::ReachableControls()) names.push_back(std::move(control.name));
    return names;
}

}  // namespace

void TapWhenReachable(Driver& driver, const std::function<std::optional<Vec2>()>& findPoint) {
    std::optional<Vec2> point;
    const auto reachable = [&] { return (point = findPoint()).has_value(); };
    // A control on a panel that is sliding in would be gone from under the finger before the release.
    const auto settled = [&] {
        const auto before = std::exchange(point, findPoint());
        return before && point && glm::distance(*before, *point) < StillPixels;
    };
    if (driver.WaitUntil(reachable, SecondsToAppear)) {
        point.reset();
        driver.WaitUntil(settled, SecondsToSettle);
        if (driver.WaitUntil(reachable, SecondsToAppear)) return driver.Tap(*point);
    }
    throw Failure(fmt::format("it cannot be reached; the controls are {}", ToJson(ControlNames())));
}

void AddCanvasCommands(Driver& driver) {
    driver.AddCommand("tap", [&](Words& words) {
        TapWhenReachable(driver, [target = words.Rest()] { return Probe::PointOn(target); });
    });
    driver.state.Add("controls", ControlNames);
    driver.state.Add("texts", Probe::VisibleTexts);
}

}  // namespace fivelane::drive
