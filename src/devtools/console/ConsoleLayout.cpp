/*
 * Lays out the debug console with the readouts, language button and wipe popups that it controls.
 * Building a node also fills the references of DebugOptions, SettingsDebug and DebugConsole, which
 * those components use later without a check, so the build has to come before their use. Readouts
 * go under the debug layer and the rest under the caller's parent.
 */
#include "devtools/DevWidgets.h"
#include "devtools/aids/FrameRate.h"
#include "devtools/aids/SceneAids.h"
#include "devtools/console/DebugConsole.h"
#include "devtools/console/SettingsDebug.h"
#include "ui/localization/LanguageItems.h"
#include "ui/windows/GuiRectAnim.h"

namespace fivelane {
namespace {

using namespace kit;

// The method pointer is copied into the handler but `debug` is held by reference, so it must
// outlive the button.
Node DebugButton(std::string text, SettingsDebug& debug, void (SettingsDebug::*action)()) {
    return DevButton(std::move(text)).OnClick([&debug, action] { (debug.*action)(); });
}

Node Console(DebugConsole& console, SettingsDebug& debug) {
    Nodes rows{DevHeader("Debug console", DevCloseButton().BIND(console.ButtonClose)),
               Literal("language@1, auto@1, effect@1, fps@1; @0 switches off", DevText).Tint(theme::Quiet),
               Row({.gap = 16}, TextField(Literal("word@value", DevText)).BIND(console.inputField),
                   DevButton("OK", theme::Action).Width(230).BIND(console.ButtonOk)),
               DevPair(DebugButton("GUI: on", debug, &SettingsDebug::EnableDisableGUI)
                           .Named("guiButton")
                           .Bind(debug.enableDisableGUIButtonText),
                       DebugButton("ENABLE DetectLeaks", debug, &SettingsDebug::EnableDisableDetectLeaks)
                           .Named("leaksButton")
                           .Bind(debug.detectLeaksButtonText))};
    // A release build gets no wipe button. The other two differ only in the caption, since the
    // method behind the button looks at the build itself.
    if (const auto build = SettingsDebug::CurrentBuild(); build != SettingsDebug::Build::Release) {
        const char* text =
            build == SettingsDebug::Build::Debug ? "Wipe saved state" : "Arm the four-finger wipe";
        rows.push_back(DebugButton(text, debug, &SettingsDebug::StartCheckingPrefsClear).Tint(theme::Red));
    }
    // The animation is taken from the sheet, not from the stack around it, so showing and hiding
    // act on the sheet.
    return Stack(DevSheet(rows).Named("RootPanel").Bind(console.showAnim)).Cover();
}

Node LanguageButton(DebugLanguage& language) {
    return Stack(DevButton("", theme::Banner).Width(360).BIND(language.switchObject).Bind(language.showText))
        .At(anchor::Left, {theme::Margin, 0});
}

}  // namespace

void BuildDebugConsole(DebugOptions& options, SettingsDebug& debug, Object& parent) {
    // The readout lies under the debug layer, so switching the GUI off hides it whatever its own
    // state is.
    Own<FrameRateManager>([](FrameRateManager& rate) {
        return DevReadout(Literal("", DevText).FontSize(50).Bind(rate.label))
            .Pivot(anchor::TopLeft)
            .Named("debugFps");
    })
        .Bind(options.debugFps)
        .BuildUnder(*debug.debugLayer);
    // DetectLeaks writes into the text of its own object, so it is added to the literal and not to
    // the frame around it. The reference for the switch is taken from the frame, which hides both.
    DevReadout(Literal("", DevText).With<DetectLeaks>())
        .At(anchor::TopLeft, {theme::Margin, -290})
        .BIND(debug.detectLeaks)
        .BuildUnder(*debug.debugLayer);
    // This and the console stay outside the debug layer; otherwise switching the GUI off would
    // also hide the button that switches it on again.
    Stack(Own<DebugLanguage>(LanguageButton))
        .Cover()
        .SlidesOnRequest(Slide::FromLeft)
        .BIND(options.debugLanguage)
        .BuildUnder(parent);
    Own<DebugConsole>([&](DebugConsole& console) { return Console(console, debug); })
        .BIND(options.debugConsole)
        .BuildUnder(parent);
}

// The question takes the refusal first and the consent second. Swapping the two handlers would
// wipe the state on a "no".
void BuildWipePopups(SettingsDebug& debug, Object& parent) {
    WipeQuestion([&debug] { debug.PopupNo(); }, [&debug] { debug.PopupOk(); })
        .BIND(debug.popupObj)
        .BuildUnder(parent);
    // Stays hidden until PopupOk shows it, and HidePrefsCleared takes it away again.
    Stack(Dimmer(), DialogCard(Literal("Saved state wiped", theme::Title)))
        .Cover()
        .Hidden()
        .BIND(debug.prefsClearedObj)
        .BuildUnder(parent);
}

}  // namespace fivelane
