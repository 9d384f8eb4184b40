#pragma once

// The components by which the kit's controls answer the player. They move in real time.

#include <functional>

#include "engine/canvas/Pointer.h"

namespace fivelane::kit {

/// Dips its object while it is pressed, and plays the click sound. Add it before the control, so that a
/// sound which the control's handler plays cuts off the click, and not the other way round.
class PressFeedback final : public Component, public PressHandler {
public:
    bool clicks = true;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    void OnDisable() override;
};

/// Follows the `Toggle` of its object, however that is switched.
class ToggleLook final : public Component {
public:
    /// Hears how far on it is, from 0 to 1.
    using Show = std::function<void(float share)>;

    explicit ToggleLook(Show show) : show(std::move(show)) {}

private:
    void OnEnable() override;
    void OnStart() override { OnLateFrame(); }
    void OnLateFrame() override;

    Show show;
    std::optional<float> shown;  // empty until the first frame, which jumps
};

}  // namespace fivelane::kit
