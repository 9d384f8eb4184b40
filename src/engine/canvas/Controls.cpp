/*
 * Holds the state of toggles, sliders and dropdowns and raises `onValueChanged` when it changes.
 * Input handlers such as `OnPointerClick` and `OnDrag` go through the same setters as code does,
 * so the range and group rules are kept there. `Notify` decides only whether listeners hear of a
 * change, not whether it happens.
 */
#include "engine/canvas/Controls.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace fivelane {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (const Ref<Toggle>& member : members) {
        // Members that have been destroyed stay in the list as empty references and are passed
        // over.
        if (member) toggles.push_back(member.Get());
    }
    return toggles;
}

Toggle* ToggleGroup::ActiveToggle() const {
    const std::vector<Toggle*> toggles = Toggles();
    const auto found = std::ranges::find_if(toggles, &Toggle::IsOn);
    return found == toggles.end() ? nullptr : *found;
}

void Toggle::SetOn(bool newOn, Notify notify) {
    if (newOn == on) return;
    // The rival must be found before `on` is set, or the search could return this toggle.
    Toggle* const rival = newOn && group ? group->ActiveToggle() : nullptr;
    on = newOn;
    // This toggle is already on when the rival goes off, so the rival's listeners find the new
    // choice active. The nested call switches off and so looks for no rival of its own.
    if (rival) rival->SetOn(false, notify);
    if (notify == Notify::Yes) onValueChanged.Raise(on);
}

void Toggle::Join(ToggleGroup& newGroup) {
    if (group.Get() == &newGroup) return;
    if (group) std::erase(group->members, Ref(*this));
    // The toggle already on in the group wins, and the newcomer goes off without an event. The
    // check comes before joining, or it would find itself.
    if (newGroup.ActiveToggle()) on = false;
    group = newGroup;
    group->members.emplace_back(*this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // In a group without `allowSwitchOff`, clicking the toggle that is on does nothing.
    if (!on || !group || group->allowSwitchOff) SetOn(!on);
}

void Slider::SetValue(float newValue, Notify notify) {
    // Rounding comes before clamping, so the range wins: 2.7 with a maximum of 2.5 becomes 2.5,
    // even with whole numbers.
    newValue = std::clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    const bool changed = newValue != Value();
    value = newValue;
    if (changed && notify == Notify::Yes) onValueChanged.Raise(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable) return;
    // The handle's parent is the track, as the handle itself moves along with the value.
    const CanvasRect& track = handle ? *handle->ParentRect() : CanvasRect::Of(GetObject());
    const Rect bounds = track.Bounds();
    // On a track from -100 to 100, a pointer at 50 is 0.75 of the way, which is 7.5 in a range of
    // 0 to 10, or 8 in whole numbers.
    SetValue(
        Mix(minValue, maxValue, InverseLerp(bounds.min.x, bounds.max.x, track.FromScreen(event.position).x)));
}

void Slider::Show() {
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->fillAmount = share;
    // Anchoring the handle at a share of the track, rather than offsetting it, keeps it right when
    // the track is resized.
    if (handle) handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    options = std::move(newOptions);
    // Choosing the first option here raises no event, and `value` is 0 even when there are no
    // options.
    value = 0;
    if (caption) caption->SetText(options.empty() ? "" : options.front());
}

void Dropdown::SetValue(int index, Notify notify) {
    // The present choice and an index out of range are both ignored, without an event.
    if (index == value || index < 0 || index >= std::ssize(options)) return;
    value = index;
    if (caption) caption->SetText(options[value]);
    if (notify == Notify::Yes) onValueChanged.Raise(value);
}

}  // namespace fivelane
