/*
 * Builds the wallet, which callers place on their own boards, and the bottom bar, which goes into
 * a layer of its own. Counters and tabs are bound to the components that update them, so the order
 * and nesting of nodes matter here.
 */
#include "screens/songlist/HomeBars.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Bottom.h"
#include "ui/widgets/ResourceItems.h"

namespace fivelane {
namespace {

using namespace kit;

Node Diamonds(bool opensShop) {
    return Own<UIResourceItem>([opensShop](UIResourceItem& item) {
        // Without the shop the counter has neither the plus sign nor a click handler, but its
        // value is bound all the same.
        if (!opensShop) return Counter("diamond").Bind(item.value);
        const Node plus = Stack(Dot(52, theme::Indigo), Icon("plus", 32, theme::Cyan)).Size(72, 80);
        return Counter("diamond", theme::White, {plus})
            .Bind(item.value)
            .MinWidth(250)
            .OnClick(UITopBar::OnClickBuyDiamond);
    });
}

Node Trophies() {
    return Own<UITrophy>([](UITrophy& trophy) {
        // Tappable without a handler here, because `UITrophy::OnCreate` subscribes to the button
        // itself.
        return Counter("crown", theme::Gold).Bind(trophy.value).MinWidth(170).Tappable().Silent();
    });
}

Node BarTab(Bottom& bar, std::string name, const std::string& key, const std::string& icon,
            GameMessageType message) {
    // Two looks of one tab. Only the unselected one sends the message.
    return Stack(NavButton(key, icon, true).Named("Select"),
                 NavButton(key, icon).Sends(message).Named("UnSelect"))
        .Fill()
        .Bind(bar.itemContent)
        .Named(std::move(name));
}

}  // namespace

Node Wallet(bool opensShop) {
    return Own<UITopBar>([opensShop](UITopBar& bar) {
        return Row({.gap = 16}, Diamonds(opensShop).BIND(bar.diamondRes), Trophies())
            .Height(theme::HeaderHeight)
            .At(anchor::TopLeft, {theme::Margin, 0});
    });
}

void AddBottomBar() {
    Object& holder = CanvasRect::AddChild(LayerOf(UiLayer::Bars), "BottomBar").GetObject();
    // Sits on the holder, above the panel that it shows and hides, so hiding the panel does not
    // touch the switch's own object.
    auto& barSwitch = holder.Add<BottomBarSwitch>();
    const Node tabs = Own<Bottom>([](Bottom& bar) {
        using enum GameMessageType;
        // Must keep the order of `BottomBarSwitch::Destinations`, since the switch picks a tab by
        // its index.
        return NavBar(BarTab(bar, "Car", "cars", "car", UI_OPEN_CARSHOP),
                      BarTab(bar, "Songs", "songs", "note", UI_BACK_HOME),
                      BarTab(bar, "Settings", "settings", "gear", UI_OPEN_SETTING))
            .Height(BottomBarHeight)
            .Across(anchor::Bottom)
            .SlidesOnRequest(Slide::FromBottom);
    });
    const Node bar =
        Node(tabs).Bind(barSwitch.bar).Bind(barSwitch.panel).Set<GuiRectAnim>([](GuiRectAnim& panel) {
            // Whether the bar shows is left to the switch; a panel that hid itself on waking could
            // undo that.
            panel.hideImmediatelyAtAwake = false;
        });
    WindowManager::Instance()->BottomGo = Stack(bar).Cover().BuildUnder(holder);
}

}  // namespace fivelane
