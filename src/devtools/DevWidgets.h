#pragma once

// What the developer panels are made of. Their words are not translated.

#include <functional>

#include "ui/kit/Kit.h"

namespace fivelane::kit {

/// For figures and field names.
inline constexpr theme::Type DevText{
    .style = {.size = 33, .font = FontStyle::Regular, .align = TextAlign::Left, .tabularDigits = true}};

/// A plain button that shares the width of its row.
Node DevButton(std::string text, const theme::Surface& surface = theme::Raised);
/// A card with a name and a `Switch`.
Node DevSwitch(std::string name, bool on = false);
/// A name beside a control that takes the rest of the row.
Node DevRow(std::string name, Node control);
/// Two things side by side.
Node DevPair(Node left, Node right);
/// A panel's title, with its close button at the far end.
Node DevHeader(std::string title, Node close);
Node DevCloseButton();
/// A panel along the foot of the screen that starts hidden. The scene shows above it, but takes no taps.
Node DevSheet(Nodes rows);
/// A figure on dark glass, to be read over the game. It starts hidden.
Node DevReadout(Node text);
/// The question asked before the saved state is wiped, over the whole screen. It starts hidden; its
/// buttons are "PopupNo" and "PopupOk".
Node WipeQuestion(std::function<void()> keep, std::function<void()> wipe);

}  // namespace fivelane::kit
