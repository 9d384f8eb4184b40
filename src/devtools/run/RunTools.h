#pragma once

#include "engine/canvas/Controls.h"

namespace fivelane {

class GuiRectAnim;

/// Brings the developer tools into runs: autoplay, the hidden car and, when the GM panel asks for them,
/// the buttons that pause the run and open a panel.
class RunTools : public Component {
public:
    Ref<Object> runButtons;
    Ref<Button> openTuning, openGm;
    /// Holds the tuning panel of the run that is loaded. It is made when it is first opened in a run and
    /// goes with the run, so that nothing typed in one run is applied in the next; until then both panel
    /// refs are empty.
    Ref<Object> tuningPlace;
    Ref<GuiRectAnim> tuningPanel;
    Ref<Button> closeTuning;

private:
    void OnStart() override;
    void OnFrame() override;
    void NewTuningPanel();
    void EndTuningPanel();
};

void BuildRunTools(RunTools& tools, Object& parent);
/// A hidden tuning panel under `tools.tuningPlace`.
void BuildTuningPanel(RunTools& tools);

}  // namespace fivelane
