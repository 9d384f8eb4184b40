#pragma once

#include "engine/canvas/Text.h"
#include "ui/windows/Window.h"

namespace fivelane {

/// Counts 3, 2, 1 over the road before the car moves on. Asking again starts the count again; with no level
/// loaded nothing starts.
class ContinueWnd : public Window<ContinueWnd> {
public:
    /// The digit after a revive, and the one after a pause. Each swells when it is switched on.
    Ref<Text> Number, UnpauseNumber;

    WndName Name() const override { return WndName::continuePanel; }

    void UnPause();
    /// After a revive.
    void StartContinuePanel();
    bool IEIsRunning() const { return IsRunning(CountDownRoutine); }

private:
    static constexpr std::string_view CountDownRoutine = "ContinuePanel";

    void OnHide() override { StopRoutine(CountDownRoutine); }

    Routine ContinuePanel();
    Routine ContinuePanelNew();
    Routine CountDownAndDriveOn(Ref<Text> label);
};

}  // namespace fivelane
