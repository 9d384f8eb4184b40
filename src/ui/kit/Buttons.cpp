/*
 * Builds the kit's buttons from two bases: ButtonOf, a tappable row on a surface, and a tappable
 * stack round a single icon. The worded buttons go through TextButton, which puts an optional icon
 * before a label and hands both to ButtonOf. Each variant then adjusts size, colour or padding on
 * the node it gets back, so a change to a base reaches all its variants.
 */
#include "ui/kit/Buttons.h"

namespace fivelane::kit {
namespace {

Node TextButton(const theme::Surface& surface, const theme::Type& type, std::string key,
                std::string icon = {}) {
    Nodes content;
    // The icon takes the label's colour, and is renamed from "Image" to "Icon".
    if (!icon.empty()) content.push_back(Icon(std::move(icon), 50, type.color).Named("Icon"));
    content.push_back(Label(std::move(key), type));
    // With the label as the main part, a variant can restyle it on the finished button, as
    // SmallButton does with FontSize.
    return ButtonOf(surface, std::move(content)).MainPart("Text");
}

}  // namespace

Node ButtonOf(const theme::Surface& surface, Nodes content) {
    return Row({.gap = 16, .justify = Center, .padding = {44, 0}}, content)
        .On(surface)
        .Height(theme::ButtonHeight)
        .MinWidth(230)
        .Tappable();
}

Node PrimaryButton(std::string key, std::string icon) {
    // Asks for 480 units where ButtonOf asks for 230; a longer label can still widen the button.
    return TextButton(theme::Action, theme::ActionText, std::move(key), std::move(icon)).MinWidth(480);
}

Node SecondaryButton(std::string key, std::string icon) {
    return TextButton(theme::Raised, theme::Strong, std::move(key), std::move(icon));
}

Node RewardButton(std::string key, std::string icon) {
    // Works on a copy, so that only the colour differs from the other action texts.
    theme::Type dark = theme::ActionText;
    dark.color = theme::Ink;
    return TextButton(theme::Prize, dark, std::move(key), std::move(icon)).MinWidth(480);
}

Node QuietButton(std::string key) {
    return TextButton({.color = colors::Clear}, theme::Strong, std::move(key))
        .Tint(theme::Quiet)
        .Height(theme::TouchSize);
}

Node SmallButton(std::string key, const theme::Surface& surface) {
    theme::Surface flat = surface;
    // The surface is the caller's and const, so the glow is removed from a copy.
    flat.glow = {};
    return TextButton(flat, theme::ActionText, std::move(key))
        .FontSize(37)
        .Size(196, theme::TouchSize)
        .Padding({20, 0});
}

Node IconButton(std::string icon, Color tint) {
    return Stack(Icon(std::move(icon), theme::IconSize, tint))
        .MainPart("Image")
        .Size(theme::TouchSize)
        .Tappable();
}

Node PlateButton(std::string icon, const theme::Surface& surface, float size) {
    // The icon takes 54% of the plate: about 56 units on the default 104.
    return Stack(Icon(std::move(icon), size * 0.54f)).MainPart("Image").On(surface).Size(size).Tappable();
}

Node BackButton() { return PlateButton("back", theme::Raised); }

Node BackButtonTo(WndName board) {
    // The board is captured by value, since the handler runs long after this call has returned.
    return BackButton().Named("Back").OnClick([board] { WindowManager::Instance()->SwitchBoard(board); });
}

Node CloseButton() { return IconButton("close", theme::Quiet).At(anchor::TopRight, {-14, -14}); }

Node NavButton(std::string key, std::string icon, bool current) {
    const Color color = current ? theme::Cyan : theme::Quiet;
    Nodes parts{Icon(std::move(icon), 56, color), Label(std::move(key)).FontSize(32).Tint(color)};
    // Only the current destination gets the strip along its top edge, on top of the cyan icon and
    // label.
    if (current) parts.push_back(Panel(theme::Progress).Size(200, 8).At(anchor::Top));
    return Column({.gap = 6, .align = Center, .justify = Center, .padding = {12, 0}}, parts)
        .MainPart("Text")
        .Fill()
        .Tappable();
}

}  // namespace fivelane::kit
