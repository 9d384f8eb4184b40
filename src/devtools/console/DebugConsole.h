#pragma once

#include <functional>

#include "engine/canvas/InputField.h"

namespace fivelane {

class GuiRectAnim;
class SettingsDebug;

/// A sliding panel that takes one line of text.
class DebugConsole : public Component {
public:
    using Callback = std::function<void(const std::string&)>;

    Ref<GuiRectAnim> showAnim;
    Ref<InputField> inputField;
    Ref<Button> ButtonOk, ButtonClose;

    /// `callback` hears the text when OK is pressed, which is never empty.
    void Show(Callback callback);
    void Hide();

private:
    void OnCreate() override;
    void Confirm();

    Callback onCloseCallback;
};

/// What the settings board's console switches. None of it is saved.
class DebugOptions : public Component {
public:
    Ref<DebugConsole> debugConsole;
    Ref<GuiRectAnim> debugLanguage;
    Ref<Object> debugFps;
    /// Nothing reads it.
    bool debugEnabledEffects = true;

    void ShowDebugWnd();
    /// Applies "word@value", where every value but "0" means on.
    void DebugConsoleListener(const std::string& text);
};

/// Builds the console under `parent`, with what it switches. `debug` must have its layer.
void BuildDebugConsole(DebugOptions& options, SettingsDebug& debug, Object& parent);

}  // namespace fivelane
