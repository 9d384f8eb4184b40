/*
 * Takes a line of text from a sliding panel and turns it into a switch. DebugOptions opens the
 * panel with a callback, and Confirm hands the text back through it, where it is split and
 * applied.
 */
#include "devtools/console/DebugConsole.h"

#include "core/util/Strings.h"
#include "run/level/GameManager.h"
#include "ui/windows/GuiRectAnim.h"

namespace fivelane {

void DebugConsole::OnCreate() {
    ButtonOk->onClick.Subscribe(*this, &DebugConsole::Confirm);
    ButtonClose->onClick.Subscribe(*this, &DebugConsole::Hide);
}

void DebugConsole::Show(Callback callback) {
    onCloseCallback = std::move(callback);
    showAnim->Show();
}

void DebugConsole::Hide() { showAnim->Hide(); }

void DebugConsole::Confirm() {
    // An empty field leaves the panel open and the callback uncalled.
    if (inputField->GetText().empty()) return;
    Hide();
    if (onCloseCallback) onCloseCallback(inputField->GetText());
}

void DebugOptions::ShowDebugWnd() {
    debugConsole->Show([this](const std::string& text) { DebugConsoleListener(text); });
}

void DebugOptions::DebugConsoleListener(const std::string& text) {
    const auto parts = Split(text, "@");
    // Text without an "@" gives one part and is ignored. "fps@1" gives "fps" and "1".
    if (parts.size() < 2) return;
    const std::string_view word = parts[0];
    // Even "fps@off" switches on, as only "0" is compared.
    const bool on = parts[1] != "0";
    if (word == "language") on ? debugLanguage->Show() : debugLanguage->Hide();
    if (word == "auto") GameManager::Instance().isAutoDrive = on;
    if (word == "effect") debugEnabledEffects = on;
    if (word == "fps") debugFps->SetActive(on);
}

}  // namespace fivelane
