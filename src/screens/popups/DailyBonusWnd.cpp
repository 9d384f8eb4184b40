/*
 * Works out which day of the streak today is from a stored date and count, and marks the day cards
 * by it. The date is read when the board shows and written when it hides, so the day stays open
 * while the board is up.
 */
#include "screens/popups/DailyBonusWnd.h"

#include "core/save/GameDataManager.h"
#include "core/util/DateText.h"
#include "core/util/TimeManager.h"
#include "engine/canvas/Controls.h"
#include "services/ads/AdGates.h"
#include "ui/widgets/ResourceItems.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

// Whole calendar days, so 23:59 and 00:01 the next night lie one day apart.
std::chrono::local_days Today() { return DateOf(TimeManager::Instance().GetServerLocalTime()); }

}  // namespace

int DailyBonusWnd::GetActiveDay() {
    const auto last = ParseDateTime(GameDataManager::GetString(PrefsType::lastDailyBonusDateString));
    // Without a readable date it counts as one day since, and the stored count decides.
    const auto daysSince = last ? (Today() - DateOf(*last)).count() : 1;
    // Also covers a stored date that lies in the future.
    if (daysSince <= 0) return SeenToday;
    const int count = GameDataManager::GetInt(PrefsType::dailyBonusCount);
    // A count of 3 from yesterday gives day 4; a full count of 5, or a gap of two days, starts
    // again at 1.
    if (daysSince == 1 && count < StreakDays) return count + 1;
    GameDataManager::SetInt(PrefsType::dailyBonusCount, 0);
    return 1;
}

void DailyBonusWnd::SetActiveDay() {
    GameDataManager::SetString(PrefsType::lastDailyBonusDateString, DateTimeText(Today()));
}

Routine DailyBonusWnd::StartAnimClaim() {
    co_await Seconds(1);
    WindowManager::Instance()->SwitchBoard(WndName::level);
}

bool DailyBonusWnd::OnInit() {
    AdClaim->onClick.Subscribe(*this,
                               [this] { GlobalFunc::ShowRewardAd(AdType::DailyDoubleDiamond, *this); });
    return true;
}

void DailyBonusWnd::PrepareView() {
    const int activedDay = GetActiveDay();
    for (int day = 1; const Ref<UIRewardItem>& item : rewardItems) {
        item->SetRewarded(day < activedDay);
        // The increment belongs in this second use, after the line above has compared the same
        // day.
        item->SetActive(day++ == activedDay);
    }
}

}  // namespace fivelane
