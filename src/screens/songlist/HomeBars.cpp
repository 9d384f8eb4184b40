/*
 * Keeps the bars of the home screens up to date. The trophy counter redraws itself when a resource
 * message arrives, the time view rewrites its text on each fixed step, and the bottom bar follows
 * the boards that `WindowManager` announces.
 */
#include "screens/songlist/HomeBars.h"

#include "core/save/DiamondsManager.h"
#include "engine/Messages.h"
#include "engine/canvas/Controls.h"
#include "run/level/GameManager.h"
#include "ui/localization/LocalizationText.h"
#include "ui/widgets/Bottom.h"
#include "ui/widgets/ResourceItems.h"

namespace fivelane {
namespace {

constexpr int TapsForBackDoor = 8;

}  // namespace

Event<>& UITrophy::BackDoorOpened() {
    // The local struct gives `PerLaunch` a type of its own to store, so all trophy counters share
    // this one event.
    struct BackDoor {
        Event<> opened;
    };
    return PerLaunch<BackDoor>().opened;
}

void UITrophy::OnCreate() {
    Messages::Listen(*this, EMessageType::UpdateResource, MessageFilter::UI,
                     [this](const Message&) { UpdateValueChange(); });
    GetObject().Require<Button>().onClick.Subscribe(*this, &UITrophy::openBackDoor);
}

void UITrophy::UpdateValueChange() { value->SetText(ResourceText(DiamondsManager::Instance().Trophy())); }

void UITrophy::SendMessage_ValueChanged() {
    Messages::Send(EMessageType::ResourceChanged, MessageFilter::UI, Ref(*this));
}

void UITrophy::openBackDoor() {
    // Runs 1, 2, up to 7, then 0, so the eighth tap raises the event and the next one starts again
    // at 1. Each counter keeps its own count.
    cheatNum = (cheatNum + 1) % TapsForBackDoor;
    if (cheatNum == 0) BackDoorOpened().Raise();
}

void UITopBar::OnClickBuyDiamond() { GameManager::Instance().OnClickOpenShop(); }

void UITimeView::OnFixedStep() {
    // Whole hours, rounded down: 49 hours and 59 minutes give 49, shown as 2 days and 1 hour.
    const auto hoursLeft = std::chrono::floor<std::chrono::hours>(DeadLine - Time::Utc()).count();
    if (DeadLine <= Time::Utc()) localizationKey = "event_ended";
    timeText->SetText(
        fmt::format(fmt::runtime(UILocalization::Name(localizationKey)), hoursLeft / 24, hoursLeft % 24));
}

void BottomBarSwitch::OnCreate() {
    WindowManager& windows = *WindowManager::Instance();
    windows.OnBoardShow.Subscribe(*this, &BottomBarSwitch::Follow);
    // The event tells only of later boards, so the one already up is handled by hand.
    Follow(windows.currentBoard);
}

void BottomBarSwitch::Follow(WndName board) {
    WindowManager& windows = *WindowManager::Instance();
    const auto tab = std::ranges::find(Destinations, board);
    // The place in `Destinations` is also the place of the tab in `itemContent`, so the two must
    // keep one order. A board that leaves others visible does not change the bar.
    if (tab != Destinations.end()) {
        windows.SetBottomActive(true);
        bar->Select(*bar->itemContent.at(tab - Destinations.begin()));
        panel->Show();
    } else if (!windows.Board(board)->dontHideOther) {
        panel->Hide();
    }
}

}  // namespace fivelane
