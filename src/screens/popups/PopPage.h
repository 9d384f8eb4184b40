#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Object.h"
#include "ui/windows/GuiRectAnim.h"

namespace fivelane {

/// One page of the popup host. A page that is closing takes no taps, so no button of it can act twice.
class PopPage : public Component {
public:
    /// Its dimmer and its card.
    std::vector<Ref<GuiRectAnim>> panels;

    void SetOpen(bool open) {
        for (const Ref<GuiRectAnim>& panel : panels) open ? panel->Show() : panel->Hide();
    }
    void Close() { SetOpen(false); }
    bool IsOpen() const {
        return std::ranges::any_of(panels, [](const Ref<GuiRectAnim>& panel) { return panel->Shown(); });
    }
};

}  // namespace fivelane
