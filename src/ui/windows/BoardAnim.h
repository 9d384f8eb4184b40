#pragma once

#include <vector>

#include "ui/windows/GuiRectAnim.h"

namespace fivelane {

/// The sliding panels of one board, which the window manager shows and hides together.
class BoardAnim : public Component {
public:
    /// A dialog: boards that are not dialogs themselves stay visible under it.
    bool dontHideOther = false;
    std::vector<Ref<GuiRectAnim>> guiRectAnims;

    void Show();
    void Hide();
    void ShowWithoutAnim();
    void HideImmediately();
    /// Leaves the panels marked as dimmers where they are.
    void HideWithoutDimmers();

private:
    void OnCreate() override;
    void ForEachPanel(const std::function<void(GuiRectAnim&)>& action) const;
};

}  // namespace fivelane
