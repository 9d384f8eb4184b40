/*
 * Builds the widgets of the run tools and hands them to the refs that the other code works with.
 * `BuildRunTools` comes first, since it makes the place under which `BuildTuningPanel` later puts
 * a panel.
 */
#include "devtools/DevWidgets.h"
#include "devtools/aids/CarAids.h"
#include "devtools/run/RunTools.h"
#include "devtools/run/SupperSettingInGame.h"
#include "ui/windows/GuiRectAnim.h"

namespace fivelane {
namespace {

using namespace kit;

Node TuningRows(SupperSettingInGame& panel) {
    // Rows 0 to 9 write the steering and 10 to 16 the car, in the order of `RowsOf`. A steering
    // row added there moves this number.
    constexpr int FirstCarRow = 10;
    Nodes rows;
    for (int row = 0; row < SupperSettingInGame::RowCount; ++row) {
        if (row == 0 || row == FirstCarRow)
            rows.push_back(Literal(row == 0 ? "Steering" : "Car", theme::Tag).Tint(theme::Cyan).AlignLeft());
        // Each pass binds one text and one field, so both lists share the row as their index,
        // which `EnsureButton` relies on. The headings are not bound and shift nothing.
        rows.push_back(Row({.gap = 16}, Literal("", DevText).FillWidth().Bind(panel.texts),
                           TextField(Literal("New value", DevText))
                               .Width(360)
                               .Named(fmt::format("row{}", row))
                               .Bind(panel.inputfields)));
    }
    return ScrollColumn({.gap = 12}, rows).Height(1020);
}

Node TuningPanel(SupperSettingInGame& panel, RunTools& tools) {
    const Node offset =
        Row({.gap = 16}, Literal("Timing offset (ms)", DevText).FillWidth(),
            IconButton("minus").BIND(panel.jianbtn), Literal("").Width(136).BIND(panel.changeTimeText),
            IconButton("plus").BIND(panel.jiabtn));
    // The close button goes to `tools`, not to the panel, because `RunTools` subscribes to it.
    return DevSheet({DevHeader("Tuning", DevCloseButton().BIND(tools.closeTuning)), TuningRows(panel),
                     Divider(), offset});
}

}  // namespace

// The pair starts hidden, and `RunTools::OnFrame` switches it through `runButtons`.
void BuildRunTools(RunTools& tools, Object& parent) {
    Column({.gap = 16}, PlateButton("sliders").BIND(tools.openTuning), PlateButton("gear").BIND(tools.openGm))
        .At(anchor::Right, {-theme::Spacing, 120})
        .Hidden()
        .BIND(tools.runButtons)
        .BuildUnder(parent);
    DevButton("")
        .Width(260)
        .At(anchor::Right, {-theme::Spacing, -80})
        .With<SwitchSoundEffect>()
        .Hidden()
        .BIND(WindowManager::Instance()->SwitchSoundEffect)
        .BuildUnder(parent);
    Stack().Cover().BIND(tools.tuningPlace).BuildUnder(parent);
}

void BuildTuningPanel(RunTools& tools) {
    // The rows bind into the panel's own lists, so they are described in a callback that receives
    // the component.
    Own<SupperSettingInGame>([&](SupperSettingInGame& panel) { return TuningPanel(panel, tools); })
        .BIND(tools.tuningPanel)
        .BuildUnder(*tools.tuningPlace);
}

}  // namespace fivelane
