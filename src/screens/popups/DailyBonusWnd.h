#pragma once

#include <vector>

#include "services/ads/IAdRewarded.h"
#include "ui/windows/Window.h"

namespace fivelane {

class Button;
class UIRewardItem;

/// A five-day login streak. The board is dormant: nothing shows it, and claiming pays nothing.
class DailyBonusWnd : public Window<DailyBonusWnd>, public IAdRewarded {
public:
    static constexpr int StreakDays = 5;
    static constexpr int SeenToday = -1;

    /// One for each day, in order.
    std::vector<Ref<UIRewardItem>> rewardItems;
    Ref<Button> AdClaim;

    WndName Name() const override { return WndName::dailyBonus; }
    static bool CanShowReward() { return false; }
    /// Today's day of the streak, from 1, or `SeenToday`. Resets the stored count of a streak that is over.
    static int GetActiveDay();
    /// Stores that the board was seen today.
    static void SetActiveDay();
    /// Leaves for the song list after a second.
    static Routine StartAnimClaim();

    void OnAdRewarded(bool /*rewarded*/) override {}

private:
    bool OnInit() override;
    void OnShow() override { PrepareView(); }
    void OnHide() override { SetActiveDay(); }

    void PrepareView();
};

void AddDailyBonusBoard();

}  // namespace fivelane
