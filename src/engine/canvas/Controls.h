#pragma once

// What the controls do. How they look is the widget kit's business.

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/canvas/Pointer.h"

namespace fivelane {

class Image;
class Text;
class Toggle;

/// Whether a change made by code raises the control's event, as one made by the player does.
enum class Notify { Yes, No };

class Pressable : public Component, public PressHandler {
public:
    /// When false nothing on its object hears a press, and the object is drawn at `disabledAlpha`.
    bool interactable = true;
    float disabledAlpha = 0.4f;
};

class Button : public Pressable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override { onClick.Raise(); }
};

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    /// Whether a tap may switch off the one that is on.
    bool allowSwitchOff = false;

    /// In the order they joined.
    std::vector<Toggle*> Toggles() const;
    /// Null when none is on.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> members;
};

class Toggle final : public Pressable {
public:
    explicit Toggle(bool on = false) : on(on) {}

    /// In a group, the toggle that goes off is heard before the one that comes on, and both have changed by
    /// then.
    Event<bool> onValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool newOn, Notify notify = Notify::Yes);
    void Join(ToggleGroup& newGroup);

    void OnPointerClick(const PointerEvent&) override;

private:
    bool on;
    Ref<ToggleGroup> group;
};

/// A value along its object's width, set by a tap or a sideways drag. Also a progress bar, when not
/// interactable.
class Slider final : public Pressable, public DragHandler {
public:
    Event<float> onValueChanged;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    /// Either may be empty. The handle travels over its parent's width.
    Ref<Image> fill;
    Ref<CanvasRect> handle;

    float Value() const { return std::clamp(value, minValue, maxValue); }
    /// Clamped to the range.
    void SetValue(float newValue, Notify notify = Notify::Yes);

    void OnPointerClick(const PointerEvent& event) override { OnDrag(event); }
    bool TakesDrag(Axis axis) const override { return axis == Horizontal; }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnStart() override { Show(); }
    void OnLateFrame() override { Show(); }
    void Show();

    float value = 0;
};

/// One of a list of texts. Whoever draws it opens the list on `onClick` and answers with `SetValue`.
class Dropdown final : public Button {
public:
    Event<int> onValueChanged;
    Ref<Text> caption;

    const std::vector<std::string>& Options() const { return options; }
    /// Selects the first, silently.
    void SetOptions(std::vector<std::string> newOptions);
    /// The index of the chosen option; 0 when there are none.
    int Value() const { return value; }
    /// An index that is no option's is ignored.
    void SetValue(int index, Notify notify = Notify::Yes);

private:
    std::vector<std::string> options;
    int value = 0;
};

}  // namespace fivelane
