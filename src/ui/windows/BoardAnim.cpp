/*
 * Passes each show or hide request to every panel of the board in list order, skipping empty
 * references. ForEachPanel is the single path to the panels.
 */
#include "ui/windows/BoardAnim.h"

namespace fivelane {

void BoardAnim::OnCreate() {
    // Set at creation, before this board's own methods are used to hide a panel.
    ForEachPanel([](GuiRectAnim& panel) { panel.disableObjectOnHide = true; });
}

void BoardAnim::Show() {
    ForEachPanel([](GuiRectAnim& panel) { panel.Show(); });
}

void BoardAnim::Hide() {
    ForEachPanel([](GuiRectAnim& panel) { panel.Hide(); });
}

void BoardAnim::ShowWithoutAnim() { ForEachPanel(&GuiRectAnim::ShowImmediately); }

void BoardAnim::HideImmediately() { ForEachPanel(&GuiRectAnim::HideImmediately); }

void BoardAnim::HideWithoutDimmers() {
    ForEachPanel([](GuiRectAnim& panel) {
        if (!panel.isDimmer) panel.Hide();
    });
}

void BoardAnim::ForEachPanel(const std::function<void(GuiRectAnim&)>& action) const {
    for (const Ref<GuiRectAnim>& panel : guiRectAnims) {
        if (panel) action(*panel);
    }
}

}  // namespace fivelane
