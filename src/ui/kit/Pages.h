#pragma once

// The large pieces of a screen.

#include "ui/kit/Basics.h"
#include "ui/widgets/SafeAreas.h"

namespace fivelane::kit {

/// A stack over the part of the screen that no notch hides. Place its children with `At` and `Across`.
template <class... Children>
Node SafeArea(const Children&... children) {
    return Stack(children...).Cover().template With<Velmora::SetCanvasBounds>();
}

/// An opaque page: a column, with margins, inside the safe area.
template <class... Children>
Node Page(const Children&... children) {
    const Node column = Column({.gap = theme::Spacing, .padding = {theme::Margin, 0}}, children...).Cover();
    return Stack(SafeArea(column)).On(theme::Backdrop).Cover().Blocking();
}

/// A page's title between its back button and, optionally, something at the far end.
Node Header(std::string titleKey, Node back, Nodes trailing = {});

/// The game's mark over its name.
Node Logo();
/// An icon on a bright plate, to head a dialog or a notice.
Node Emblem(std::string icon);
/// Covers its parent and says why there is nothing in it.
Node EmptyNotice(std::string icon, std::string key, Nodes details = {});

/// Darkens the screen and takes its taps.
Node Dimmer();
/// A dimmer that fades in and out with its board.
Node BoardDimmer();
/// The card of a dialog alone: a column, as wide as dialogs are.
template <class... Children>
Node DialogCard(const Children&... children) {
    return Column({.gap = 36, .padding = {56, 92, 56, 56}}, children...)
        .On(theme::DialogFace)
        .Width(theme::DialogWidth)
        .Blocking();
}
/// A dialog's card over a dimmer, both of them panels of their board.
template <class... Children>
Node Dialog(const Children&... children) {
    return Stack(BoardDimmer(), DialogCard(children...).Slides(Slide::Rise)).Cover();
}

/// The same as one panel, for whoever binds its `GuiRectAnim` to show and hide.
template <class... Children>
Node DialogOnRequest(const Children&... children) {
    return Stack(Dimmer().Cover(-RiseDistance), DialogCard(children...)).Cover().SlidesOnRequest(Slide::Rise);
}

/// A row on a rounded card.
template <class... Children>
Node Card(const Children&... children) {
    return Row({.gap = theme::Spacing, .padding = theme::Spacing}, children...).On(theme::CardFace);
}

/// A column on a dark panel with round top corners, for the lower part of a screen.
template <class... Children>
Node Sheet(Flow flow, const Children&... children) {
    return Column(flow, children...)
        .On({.color = theme::Night, .radius = 52, .glow = {18, theme::Violet.WithAlpha(0.4f)}})
        .Do([](Object& sheet) { sheet.Require<Image>().squareBottom = true; })
        .FillWidth()
        .Blocking();
}

/// The row of `NavButton`s at the foot of the screen.
template <class... Children>
Node NavBar(const Children&... children) {
    return Row({}, Divider().Across(anchor::Top), children...)
        .On({.color = theme::Ink, .radius = 0})
        .Height(156)
        .FillWidth()
        .Blocking();
}

/// A card with an icon, a name and, at the far end, a switch, a value or a `Chevron`.
Node SettingRow(std::string icon, std::string key, Nodes trailing);
Node Chevron();

}  // namespace fivelane::kit
