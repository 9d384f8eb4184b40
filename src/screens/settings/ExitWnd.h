#pragma once

#include "engine/canvas/Controls.h"
#include "ui/windows/Window.h"

namespace fivelane {

/// Asks whether to quit.
class ExitWnd : public Window<ExitWnd> {
public:
    Ref<Button> quitBtn, stayBtn;

    WndName Name() const override { return WndName::exit; }
    /// Everything saved is on the disk before the launch ends.
    void OnClickExitGameYes();
    /// To the song list.
    void OnClickExitGameNo();

private:
    bool OnInit() override;
};

}  // namespace fivelane
