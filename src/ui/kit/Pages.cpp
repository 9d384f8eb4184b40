#include "ui/kit/Pages.h"

namespace fivelane::kit {

Node Header(std::string titleKey, Node back, Nodes trailing) {
    const Node title = Label(std::move(titleKey), theme::Heading).FontSize(56).AlignLeft().FillWidth();
    return Row({.gap = 32}, back, title, trailing).MainPart("Text").Height(theme::HeaderHeight).FillWidth();
}

Node Dimmer() { return Panel(theme::Dim).Cover().Blocking().Named("Dimmer"); }

Node BoardDimmer() {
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
