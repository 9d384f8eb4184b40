#pragma once

#include "engine/canvas/Controls.h"

namespace fivelane {

/// Two testers' switches, and the wipe of the saved state. While the component is enabled, holding four
/// fingers on the screen asks for the wipe.
class SettingsDebug : public Component {
public:
    /// From the setting "devTools.build".
    enum class Build { Release, Debug, Editor };
    static Build CurrentBuild();

    /// Nothing can be wiped without it.
    bool allowDebug = true;
    Ref<Object> popupObj, prefsClearedObj;
    Ref<Text> prefsClearedText;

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
    /// Empties the store, says so, and ends the launch, whose state no longer matches what is saved.
    void PopupOk();
    void PopupNo() { HidePopup(); }

private:
    void OnCreate() override { StopCheckingPrefsClear(); }
    void OnEnable() override;
    void OnFrame() override;
    Routine HidePrefsCleared();

    double startCheckTime = 0;  // real time
};

/// Builds the question and the notice under `parent`.
void BuildWipePopups(SettingsDebug& debug, Object& parent);

}  // namespace fivelane
