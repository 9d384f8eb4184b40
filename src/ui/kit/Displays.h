#pragma once

// Widgets that show a value.

#include "ui/kit/Basics.h"

namespace fivelane::kit {

/// A balance in a dark pill. Its main part is the number; `trailing` may hold a plus button.
Node Counter(std::string icon, Color tint = theme::White, Nodes trailing = {});
/// An icon and a number side by side, as in a price or a reward. Its main part is the number.
Node Amount(std::string icon, std::string number = "0", float size = 44);
/// A word on a small coloured pill.
Node Badge(std::string key, Color color = theme::Pink);
/// A tick and the words "In use", where a use button would be.
Node InUseMark();
/// A glossy drop of paint, to be tinted.
Node Swatch(float size = 124);
/// A value over its caption.
Node Stat(Node value, std::string captionKey);
/// A `UICrownList` of three.
Node Crowns(float size = 50);

/// Its main part is the `Image` whose `fillAmount` moves. Give an upright one its size.
Node ProgressBar(const theme::Surface& fill = theme::Progress, Image::Fill way = Image::Fill::Rightward);
/// A progress bar that is set through a `Slider`.
Node ProgressSlider(const theme::Surface& fill = theme::Progress);
/// A ring round `middle`. Its main part is the `Image` whose `fillAmount` moves.
Node ProgressRing(Node middle, float size = 300);
/// A progress ring whose digit counts down from `seconds` as it empties.
Node CountdownRing(int seconds, float size = 300);
Node Spinner(float size = 120);

}  // namespace fivelane::kit
