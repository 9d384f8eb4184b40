#pragma once

#include "engine/canvas/Controls.h"
#include "ui/localization/LocalizationText.h"
#include "ui/windows/Window.h"

namespace fivelane {

/// Asks whether to quit.
class ExitWnd : public Window<ExitWnd> {
public:
    Ref<Button> quitBtn, stayBtn;
    /// Says whether everything is saved.
    Ref<LocalizationText> savedText;

    WndName Name() const override { return WndName::exit; }
    /// Everything saved is on the disk before the launch ends.
    void OnClickExitGameYes();
    /// To the song list.
    void OnClickExitGameNo();

private:
    bool OnInit() override;
    void OnPrepare() override;
};

}  // namespace fivelane
