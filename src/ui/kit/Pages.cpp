/*
 * Composes the fixed parts of a screen from smaller widgets, mostly by overriding a few defaults
 * of a theme style or a container.
 */
#include "ui/kit/Pages.h"

namespace fivelane::kit {

Node Header(std::string titleKey, Node back, Nodes trailing) {
    // Overrides the three lines that the Title type allows. Filling the width pushes `trailing` to
    // the far end.
    const Node title = Label(std::move(titleKey), theme::Title).Wrap(1).AlignLeft().FillWidth();
    return Row({.gap = 32}, back, title, trailing).MainPart("Text").Height(theme::HeaderHeight).FillWidth();
}

Node Logo() {
    const Node name = Literal("FIVELANE", theme::Score)
                          .FontSize(172)
                          .Shaded({theme::White, Color::Hex(0x9FF6FF), theme::Downward})
                          .Glow(26, theme::Cyan.WithAlpha(0.55f));
    return Column({.align = Center}, Picture(300, 180, "logo"), name);
}

Node Emblem(std::string icon) {
    // The layout counts only the outer 260. The light is 460 across and may spill over that, while
    // the plate of 220 stays inside. `Radius` follows `On`, which would otherwise put back the
    // banner's own corners.
    return Stack(Light(460, theme::Violet.WithAlpha(0.45f)).Spill(),
                 Stack(Icon(std::move(icon), 120)).On(theme::Banner).Radius(56).Size(220))
        .Size(260);
}

Node EmptyNotice(std::string icon, std::string key, Nodes details) {
    return Column({.gap = 32, .align = Center, .justify = Center, .padding = {40, 0, 40, 200}},
                  Emblem(std::move(icon)), Label(std::move(key), theme::Title).FontSize(54).FillWidth(),
                  details)
        .Cover();
}

Node Dimmer() { return Panel(theme::Dim).Cover().Blocking().Named("Dimmer"); }

Node BoardDimmer() {
    // `Slides` comes first because it adds the panel that the next step marks.
    return Dimmer().Slides(Slide::Fade).Set<GuiRectAnim>([](GuiRectAnim& panel) { panel.isDimmer = true; });
}

Node SettingRow(std::string icon, std::string key, Nodes trailing) {
    return Card(Icon(std::move(icon), 56, theme::Cyan), Label(std::move(key)).AlignLeft().Wrap(2).FillWidth(),
                trailing)
        .MainPart("Text")
        .Padding({36, 12})
        .Height(136);
}

Node Chevron() { return Icon("chevron_right", 44, theme::Quiet); }

}  // namespace fivelane::kit
