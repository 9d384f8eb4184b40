/*
 * Switches referenced objects on and off, and makes templates at set places when a component is
 * enabled.
 */
#include "ui/widgets/Visibility.h"

#include <algorithm>

#include "engine/scene/Templates.h"
#include "platform/Log.h"

namespace fivelane {

void UIObjectList::Show() const {
    for (const Ref<Object>& object : objects) SetActiveIfThere(object, true);
}

void UIObjectList::Hide() const {
    for (const Ref<Object>& object : objects) SetActiveIfThere(object, false);
}

void UICrownList::OnCreate() {
    // An empty entry is only logged here; SetNum skips it, but it still takes up a place in the
    // count.
    if (std::ranges::count(crownObjects, Ref<Object>()) > 0)
        Log::Error("Crown List Object == Null {}", GetObject().name);
}

void UICrownList::SetNum(int num) {
    // With three crowns, 2 shows the first two, 0 or less hides all and 5 shows all.
    for (int i = 0; i < std::ssize(crownObjects); ++i) SetActiveIfThere(crownObjects[i], i < num);
}

void Switcher::SetIsOn(bool on) {
    isOn = on;
    SetActiveIfThere(turnOn, on);
    SetActiveIfThere(turnOff, !on);
}

void LoadAssetReference::OnEnable() {
    for (const auto& [asset, position] : placements) {
        Templates::Make(asset, GetObject()).transform.SetLocalPosition(position);
    }
}

}  // namespace fivelane
