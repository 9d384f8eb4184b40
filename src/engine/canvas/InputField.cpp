/*
 * Keeps the text, its label, placeholder and caret in step. Being selected starts the editing,
 * typed text and Backspace then pass through SetText, and losing the selection ends it and raises
 * onEndEdit. Each frame the caret blinks and the label slides to keep the end of the text in view.
 */
#include "engine/canvas/InputField.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/canvas/Text.h"
#include "engine/text/Utf8.h"

namespace fivelane {
namespace {

constexpr double BlinkSeconds = 1;
/// Kept free for the caret, in canvas units.
constexpr float CaretRoom = 8;

}  // namespace

void InputField::SetText(std::string newText, Notify notify) {
    newText = Utf8::Repaired(Utf8::FirstGraphemes(newText, characterLimit));
    std::erase_if(newText, [](char byte) { return byte == '\n' || byte == '\r'; });
    if (newText == text) return;
    text = newText;
    lastEdit = Time::RealNow();
    if (label) label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty());
    // Passes the local copy, which stays as it is if a listener calls SetText again.
    if (notify == Notify::Yes) onValueChanged.Raise(newText);
}

void InputField::Activate() {
    activateWhenShown = !Live();
    if (Live()) Pointer::Select(&GetObject());
}

void InputField::Deactivate() {
    activateWhenShown = false;
    if (Pointer::Selected() == &GetObject()) Pointer::Select(nullptr);
    OnDeselect();  // a field that is being hidden no longer hears it from the pointer
}

void InputField::OnEnable() {
    if (activateWhenShown) Activate();
}

void InputField::OnSelect() {
    editing = true;
    lastEdit = Time::RealNow();
    Input::SetTextInput(true);
}

void InputField::OnDeselect() {
    // Deactivate can lead here twice; the exchange lets only the first call raise onEndEdit.
    if (!std::exchange(editing, false)) return;
    Input::SetTextInput(false);
    onEndEdit.Raise(std::string(text));
}

void InputField::OnUpdateSelected() {
    if (!Input::TypedText().empty()) SetText(text + Input::TypedText());
    if (Input::KeyTyped(Key::Backspace)) SetText(std::string(Utf8::WithoutLastGrapheme(text)));
}

void InputField::OnLateFrame() {
    if (caret)
        caret->SetActive(editing && std::fmod(Time::RealNow() - lastEdit, BlinkSeconds) < BlinkSeconds / 2);
    if (!label) return;
    CanvasRect& line = CanvasRect::Of(label->GetObject());
    const Vec2 end = label->CaretPoint();
    // With the right edge at 200 and the text ending at 250 the label moves to -58; short text
    // stays at 0.
    line.SetPosition({editing ? std::min(line.Bounds().max.x - CaretRoom - end.x, 0.0f) : 0, 0});
    if (caret) CanvasRect::Of(*caret).SetPosition(end);
}

}  // namespace fivelane
