#pragma once

// What frames the home screens: the wallet at the top and the bar of destinations at the bottom.

#include <array>

#include "engine/Event.h"
#include "engine/Time.h"
#include "ui/kit/Node.h"

namespace fivelane {

class Bottom;
class Button;
class UIResourceItem;

/// The crowns the player has won. Eight taps on it open the developer panel.
class UITrophy : public Component {
public:
    /// Raised by the eighth tap on any trophy counter.
    static Event<>& BackDoorOpened();

    Ref<Text> value;

    void SendMessage_ValueChanged();

private:
    void OnCreate() override;
    void OnStart() override { UpdateValueChange(); }

    void UpdateValueChange();
    void openBackDoor();

    int cheatNum = 0;
};

/// The diamond balance, which leads to the diamond shop.
class UITopBar : public Component {
public:
    Ref<UIResourceItem> diamondRes;

    static void OnClickBuyDiamond();
};

/// Counts the days and hours down to a deadline.
class UITimeView : public Component {
public:
    UtcTime DeadLine{};
    /// Of a pattern in which {0} stands for the days and {1} for the hours.
    std::string localizationKey;
    Ref<Text> timeText;

private:
    void OnFixedStep() override;
};

/// Keeps the bottom bar up, with the right tab marked, on the boards that are its destinations.
class BottomBarSwitch : public Component {
public:
    Ref<Bottom> bar;
    Ref<GuiRectAnim> panel;

    /// The boards of the bar's tabs, in their order.
    static constexpr std::array Destinations{WndName::carShop, WndName::level, WndName::settings};

private:
    void OnCreate() override;
    void Follow(WndName board);
};

/// The bar covers this much of the foot of the song list, the car shop and the settings.
inline constexpr float BottomBarHeight = 156;

/// The two balances, pinned to the top left of their parent. Without `opensShop` they only show.
kit::Node Wallet(bool opensShop = true);

void AddBottomBar();

}  // namespace fivelane
