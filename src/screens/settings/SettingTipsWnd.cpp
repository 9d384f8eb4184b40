/*
 * Holds two callbacks while the dialog is open and runs the one chosen.
 */
#include "screens/settings/SettingTipsWnd.h"

namespace fivelane {

void SettingTipsWnd::OnCreate() {
    closeBtn->onClick.Subscribe(*this, [this] { Answer({}); });
    cancelBtn->onClick.Subscribe(*this, [this] { Answer(OnCancel); });
    confirmBtn->onClick.Subscribe(*this, [this] { Answer(OnConfrim); });
}

void SettingTipsWnd::Set(Action confirm, Action cancel) {
    OnConfrim = std::move(confirm);
    OnCancel = std::move(cancel);
    panel->Show();
}

void SettingTipsWnd::Answer(Action action) {
    // `action` is a copy, so it survives this clearing, and it may call `Set` again without losing
    // the new callbacks.
    OnConfrim = OnCancel = nullptr;
    panel->Hide();
    if (action) action();
}

}  // namespace fivelane
