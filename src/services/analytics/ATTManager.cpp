/*
 * Asks the player for tracking consent and records the outcome. `ShowPopMessage` decides whether
 * to prompt from the stored day, the service's need and the current status; the answer comes
 * through a callback to `OnReceiveCallback`, which reports it and stores 1 or 0.
 */
#include "services/analytics/ATTManager.h"

#include <array>
#include <memory>

#include "core/save/DataManager.h"
#include "platform/Log.h"
#include "services/Services.h"
#include "services/ads/OpenAdManager.h"
#include "services/analytics/AnalyticHelper.h"

namespace fivelane::ATTManager {
namespace {

using Status = platform::TrackingConsent::Status;

// No day key is negative, so an install that has never asked passes the check.
constexpr Stored<int> RequestDay{"Att_Request_Day", -1};

std::string_view StatusName() {
    // Indexed by the status's number, so the order must match the enum; `at` throws for a value
    // past the last name.
    constexpr std::array Names{"NOT_DETERMINED", "RESTRICTED", "DENIED", "AUTHORIZED"};
    return Names.at(static_cast<int>(GetAuthorizationTrackingStatus()));
}

int DayKey() {
    const std::chrono::year_month_day today(DateOf(Time::Calendar()));
    return static_cast<int>(today.year()) * 100 + DayOfMonth(Time::Calendar());
}

}  // namespace

void InitStart() { AnalyticHelper::FireEvent("get_idfa", {{"get", StatusName()}}); }

Status GetAuthorizationTrackingStatus() { return OutsideServices().trackingConsent->Current(); }

void ShowPopMessage() {
    if (!CheckRequestAtt() || !OutsideServices().trackingConsent->IsNeeded()) return;
    if (GetAuthorizationTrackingStatus() == Status::Authorized) return;
    // Set before the prompt, so that a trip to the background caused by it doesn't bring up an
    // app-open ad on the return.
    OpenAdManager::Instance().pauseOnOther = true;
    AnalyticHelper::FireEvent("idfa_show");
    RequestAuthorizationTracking();
    // Recorded when the prompt is requested, so one that is left unanswered still uses up the day.
    RecordRequestAtt();
}

bool CheckRequestAtt() {
    Log::Info("[AttManager] Get Record {}", DayKey());
    return RequestDay.Get() != DayKey();
}

void RecordRequestAtt() {
    Log::Info("[AttManager] Set Record {}", DayKey());
    RequestDay.Set(DayKey());
}

void RequestAuthorizationTracking() {
    Log::Info("Tracking status at start: {}", StatusName());
    // A prompt has one answer: any that follows is not the player's.
    OutsideServices().trackingConsent->Request(
        [answered = std::make_shared<bool>()](const std::string& status) {
            // Copies of the callback share one flag, which starts false; the first answer sets it
            // and the rest fall through.
            if (!std::exchange(*answered, true)) OnReceiveCallback(status);
        });
}

void OnReceiveCallback(const std::string& status) {
    Log::Info("Tracking status at start: {}", status);
    // Only the exact number of the authorized status counts as consent; empty or unexpected text
    // is stored as a refusal.
    const bool allowed = status == std::to_string(static_cast<int>(Status::Authorized));
    const std::string_view event = allowed ? "btn_allow_success" : "btn_allow_failed";
    Log::Info("Tracking status at start-2: {}", event);
    AnalyticHelper::FireEvent(event);
    DataManager::ATTResult.Set(allowed ? 1 : 0);
}

}  // namespace fivelane::ATTManager
