#pragma once

// Each of these has a `Button`, dips when pressed and clicks. `icon`, unless empty, stands before the label.

#include "ui/kit/Basics.h"

namespace fivelane::kit {

/// A pill of any look and content, such as a price beside a diamond.
Node ButtonOf(const theme::Surface& surface, Nodes content);

/// The one main action of a screen.
Node PrimaryButton(std::string key, std::string icon = {});
Node SecondaryButton(std::string key, std::string icon = {});
/// Gold, for taking a reward.
Node RewardButton(std::string key, std::string icon = {});
/// Bare words, for declining.
Node QuietButton(std::string key);
/// The action of a card in a list.
Node SmallButton(std::string key, const theme::Surface& surface = theme::Action);

/// A bare icon with room enough for a finger.
Node IconButton(std::string icon, Color tint = theme::White);
/// An icon on a plate.
Node PlateButton(std::string icon, const theme::Surface& surface = theme::Glass, float size = 104);
Node BackButton();
/// A back button that switches to `board`.
Node BackButtonTo(WndName board);
/// Puts itself in its parent's top right corner.
Node CloseButton();
/// One of the destinations in a `NavBar`.
Node NavButton(std::string key, std::string icon, bool current = false);

}  // namespace fivelane::kit
