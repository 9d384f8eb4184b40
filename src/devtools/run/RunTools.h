#pragma once

#include "engine/canvas/Controls.h"

namespace fivelane {

class GuiRectAnim;

/// Brings the developer tools into runs: autoplay, the hidden car and, when the GM panel asks for them,
/// the buttons that pause the run and open a panel.
class RunTools : public Component {
public:
    Ref<Object> runButtons;
    Ref<Button> openTuning, openGm, closeTuning;
    Ref<GuiRectAnim> tuningPanel;

private:
    void OnStart() override;
    void OnFrame() override;
};

void BuildRunTools(RunTools& tools, Object& parent);

}  // namespace fivelane
