#pragma once

#include <functional>

#include "engine/canvas/Controls.h"
#include "ui/windows/GuiRectAnim.h"

namespace fivelane {

/// Asks before high quality is switched on. It is no board: it comes in over the current one.
class SettingTipsWnd : public Component {
public:
    using Action = std::function<void()>;

    Ref<GuiRectAnim> panel;
    Ref<Button> closeBtn, cancelBtn, confirmBtn;

    /// Shows the dialog. At most one of the actions runs, once; the close button runs neither.
    void Set(Action confirm, Action cancel);

private:
    void OnCreate() override;
    void Answer(Action action);

    Action OnConfrim, OnCancel;
};

}  // namespace fivelane
