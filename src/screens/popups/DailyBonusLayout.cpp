/*
 * Lays out the daily bonus dialog: a row of day cards, the claim buttons and a way out. Each card
 * binds its parts to its own UIRewardItem, and the cards are collected in the board's rewardItems,
 * through which the window marks them later.
 */
#include <array>

#include "screens/popups/DailyBonusWnd.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/ResourceItems.h"

namespace fivelane {
namespace {

using namespace kit;

// The figure for day n stands at n - 1, so day 5 shows 500. A longer StreakDays would still
// compile and fill the new places with 0.
constexpr std::array<int, DailyBonusWnd::StreakDays> Diamonds{50, 100, 150, 200, 500};

// The selected face comes first in the card and the claimed cover with its check mark last, around
// the day, icon and amount.
Node Day(int day) {
    return Own<UIRewardItem>([day](UIRewardItem& item) {
        const Node claimed =
            Stack(Icon("check", 72, theme::Green)).On(theme::Dim).Radius(theme::Corner).Cover();
        return Column({.gap = 12, .align = Center, .padding = {8, 24}},
                      Panel(theme::SelectedFace).Cover().Bind(item.activeRewardTag),
                      Literal(std::to_string(day), theme::Caption), Icon("diamond", 76),
                      Literal(std::to_string(Diamonds.at(day - 1))).Bind(item.showNum),
                      Node(claimed).Bind(item.rewardTag))
            .On({.color = theme::Night})
            .FillWidth();
    });
}

}  // namespace

void AddDailyBonusBoard() {
    auto& board = AddBoard<DailyBonusWnd>(UiLayer::Dialogs);
    Nodes days;
    // The order matters: PrepareView tells the days apart by position alone.
    for (int day = 1; day <= DailyBonusWnd::StreakDays; ++day)
        days.push_back(Day(day).Bind(board.rewardItems));
    const Node multiple = Literal("GET X1", theme::ActionText).Tint(theme::Ink).Named("doubletext");
    Dialog(Label("daily_bonus", theme::Title), Row({.gap = 14}, days),
           ButtonOf(theme::Prize, {Icon("video", 50, theme::Ink), multiple}).BIND(board.AdClaim),
           SecondaryButton("claim").Named("Claim"),
           CloseButton().OnClick([] { WindowManager::Instance()->BackOrHome(); }).Named("DailyBonusCloseBtn"))
        .BuildUnder(board.GetObject());
}

}  // namespace fivelane
