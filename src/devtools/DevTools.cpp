/*
 * Puts the tools' components on one root object in the overlay layer, builds their panels under
 * it, and finally ties the two opening events to them. The order of the builders is also the
 * drawing order.
 */
#include "devtools/DevTools.h"

#include "devtools/DevWidgets.h"
#include "devtools/console/DebugConsole.h"
#include "devtools/console/SettingsDebug.h"
#include "devtools/gm/BackDoorManager.h"
#include "devtools/run/RunTools.h"

namespace fivelane {

void AddDevTools(Event<>& opensGmPanel, Event<>& opensConsole) {
    Object& root = CanvasRect::AddChild(LayerOf(UiLayer::Overlay), "DevTools").GetObject();
    root.SetSiblingIndex(0);  // under the toast and the ads' pages
    auto& debug = root.AddChild("SettingsDebug").Add<SettingsDebug>();
    auto& options = root.Add<DebugOptions>();
    auto& runTools = root.Add<RunTools>();
    auto& gm = root.Add<test>();

    // Back to front.
    debug.debugLayer = kit::SafeArea().Named("Readouts").BuildUnder(root);
    BuildRunTools(runTools, root);
    // Dereferences `debugLayer`, so the readouts' layer has to be built before this.
    BuildGmPanel(gm, root, *debug.debugLayer);
    BuildDebugConsole(options, debug, root);
    BuildWipePopups(debug, root);

    opensGmPanel.Subscribe(gm, &test::showSuperSettingPanel);
    opensConsole.Subscribe(options, &DebugOptions::ShowDebugWnd);
}

}  // namespace fivelane
