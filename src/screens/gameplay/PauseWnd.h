#pragma once

#include "engine/canvas/Text.h"
#include "screens/gameplay/CrownTrack.h"
#include "ui/windows/Window.h"

namespace fivelane {

/// Shown while a run is paused. Its resume button sends the resume message.
class PauseWnd : public Window<PauseWnd> {
public:
    /// Ends the run.
    Ref<Button> returnButton;
    Ref<CrownTrack> track;
    Ref<GuiRectAnim> myTxtAnim;
    Ref<Text> countDownTitle, countDownNum;

    WndName Name() const override { return WndName::pause; }

    /// Resumes after a countdown in words on this board, in place of the continue board's.
    void StartCountdown() { RestartRoutine(CountDownRoutine, CountDown()); }
    bool countdownIsRunning() const { return IsRunning(CountDownRoutine); }

private:
    static constexpr std::string_view CountDownRoutine = "CountDown";

    bool OnInit() override;
    void OnShow() override;
    void OnHide() override;

    Routine CountDown();
};

}  // namespace fivelane
