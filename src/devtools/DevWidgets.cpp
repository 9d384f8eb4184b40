/*
 * Composes the developer panels' parts from the general kit and theme. The small builders return
 * nodes that callers nest into rows, and `DevSheet` wraps such rows into a sliding panel. Sizes
 * and colours come mostly from the theme, and one gap is shared by rows, pairs and sheets.
 */
#include "devtools/DevWidgets.h"

namespace fivelane::kit {
namespace {

constexpr float DevGap = 16;

}  // namespace

Node DevButton(std::string text, const theme::Surface& surface) {
    return ButtonOf(surface, {Literal(std::move(text)).FontSize(34)})
        .MainPart("Text")
        .Padding({24, 0})
        .Height(theme::TouchSize)
        .FillWidth();
}

Node DevSwitch(std::string name, bool on) {
    return Card(Literal(std::move(name), DevText).FillWidth(), Switch(on)).Padding({28, 4}).FillWidth();
}

Node DevRow(std::string name, Node control) {
    // The fixed name width makes the controls of stacked rows start at the same place.
    return Row({.gap = DevGap}, Literal(std::move(name), DevText).Width(250), control.FillWidth());
}

// Both sides fill, so neither keeps its natural width.
Node DevPair(Node left, Node right) { return Row({.gap = DevGap}, left.FillWidth(), right.FillWidth()); }

Node DevHeader(std::string title, Node close) {
    // The title takes the spare width, which pushes `close` to the far end.
    return Row({}, Literal(std::move(title), theme::Heading).AlignLeft().FillWidth(), close);
}

Node DevCloseButton() { return PlateButton("close", theme::Raised, theme::TouchSize); }

Node DevSheet(Nodes rows) {
    const Flow flow{.gap = DevGap, .padding = {theme::Margin, 28, theme::Margin, theme::Margin}};
    // The boards' own sheets have the same colour.
    const Node sheet = Sheet(flow, rows).Set<Image>([](Image& face) {
        face.border = theme::DialogFace.border;
        face.glow = theme::DialogFace.glow;
    });
    // The outer stack covers the screen and blocks taps, even above the sheet, which itself sits
    // at the bottom.
    return Stack(Node(sheet).Across(anchor::Bottom)).Cover().Blocking().SlidesOnRequest(Slide::FromBottom);
}

Node DevReadout(Node text) {
    return Stack(text)
        .Padding({24, 14})
        .On({.color = theme::Ink.WithAlpha(0.92f), .radius = theme::Spacing})
        .Hidden();
}

Node WipeQuestion(std::function<void()> keep, std::function<void()> wipe) {
    const Node buttons =
        DevPair(DevButton("Keep").OnClick(std::move(keep)).Named("PopupNo"),
                DevButton("Wipe").Tint(theme::Red).OnClick(std::move(wipe)).Named("PopupOk"));
    // The dimmer comes first so that it lies behind the card.
    return Stack(Dimmer(),
                 DialogCard(Literal("Wipe the saved state?", theme::Title),
                            Literal("Songs, cars, diamonds and settings are lost for good.", theme::Body),
                            buttons))
        .Cover()
        .Hidden();
}

}  // namespace fivelane::kit
