#pragma once

// Controls that hold a value.

#include "ui/kit/Basics.h"

namespace fivelane::kit {

/// A `Toggle` that slides.
Node Switch(bool on = false);

/// A `Toggle` for `Tabs`. Its children are the label "name" and the underline "select".
Node Tab(std::string key);
/// A `Toggle` for `Choices`, lit while it is the chosen one.
Node Choice(Node label);
/// A row with a `ToggleGroup` of the toggles in it, the first of them on.
Node ToggleRow(Flow flow, Nodes children);

/// Tabs, spread over the row.
template <class... Children>
Node Tabs(const Children&... children) {
    return ToggleRow({.justify = Stretch}, Gather(children...));
}

/// Choices of equal width on one track.
template <class... Children>
Node Choices(const Children&... children) {
    return ToggleRow({.padding = 6}, Gather(children...))
        .On({.color = theme::Ink, .radius = Image::Round})
        .FillWidth();
}

/// A `Slider`.
Node SliderBar(float min = 0, float max = 1);
/// An `InputField`. `placeholder` is a `Label` or a `Literal`; `trailing` is usually a button that clears it.
Node TextField(Node placeholder, std::string icon = {}, Nodes trailing = {});
/// A `Dropdown`, which opens its options over everything else.
Node Picker();

}  // namespace fivelane::kit
