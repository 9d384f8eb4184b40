#pragma once

#include "core/framework/DeveloperBuild.h"
#include "engine/canvas/Controls.h"

namespace fivelane {

/// Two testers' switches, and the wipe of the saved state. While the component is enabled, holding four
/// fingers on the screen asks for the wipe.
class SettingsDebug : public Component {
public:
    using Build = DeveloperBuild;
    static Build CurrentBuild() { return CurrentDeveloperBuild(); }

    /// Nothing can be wiped without it.
    bool allowDebug = true;
    Ref<Object> popupObj, prefsClearedObj;

    /// Hides `debugLayer`, which holds every developer readout.
    bool disableGUI = false;
    Ref<Object> debugLayer, detectLeaks;
    Ref<Text> enableDisableGUIButtonText, detectLeaksButtonText;

    void EnableDisableGUI();
    void EnableDisableDetectLeaks();

    /// A debug build asks for the wipe at once, an editor build waits for the fingers, a release neither.
    void StartCheckingPrefsClear();
    void StopCheckingPrefsClear() { SetEnabled(false); }
    void ShowPopup();
    void HidePopup();
    /// Empties the store and says so for a moment. The game plays on, on the defaults.
    void PopupOk();
    void PopupNo() { HidePopup(); }

private:
    void OnCreate() override { StopCheckingPrefsClear(); }
    void OnEnable() override;
    void OnFrame() override;
    Routine HidePrefsCleared();

    double startCheckTime = 0;  // real time
};

/// Brings the home screen's counters, song cards and car into line with a store that has been emptied.
void ShowWipedState();

/// Builds the question and the notice under `parent`.
void BuildWipePopups(SettingsDebug& debug, Object& parent);

}  // namespace fivelane
