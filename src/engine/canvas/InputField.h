#pragma once

#include "engine/canvas/Controls.h"

namespace fivelane {

/// One line of typed text, edited at its end. A tap starts the editing; Enter, Escape or a tap elsewhere ends
/// it.
class InputField final : public Pressable, public SelectionHandler {
public:
    Event<const std::string&> onValueChanged, onEndEdit;
    /// In graphemes.
    std::size_t characterLimit = 200;

    /// Shows the text. It is slid left when the text outgrows it, so put it under a mask.
    Ref<Text> label;
    /// Both may be empty. The placeholder shows while there is no text; the caret is a child of the label.
    Ref<Object> placeholder, caret;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText, Notify notify = Notify::Yes);

    bool IsEditing() const { return editing; }
    /// Takes the keyboard, now or as soon as the field is shown.
    void Activate();
    void Deactivate();

    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;
    void OnSubmit() override { Deactivate(); }
    void OnCancel() override { Deactivate(); }

private:
    void OnEnable() override;
    void OnDisable() override { Deactivate(); }
    void OnLateFrame() override;

    std::string text;
    bool editing = false, activateWhenShown = false;
    double lastEdit = 0;
};

}  // namespace fivelane
