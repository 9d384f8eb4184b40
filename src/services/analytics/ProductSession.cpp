/*
 * Runs the product analytics through one launch. Init settles whether tracking is on, from the
 * answer stored earlier, and fetches the answer for the next launch. InitStart then prepares the
 * service, sends the start events and begins to measure playing time, but only with tracking on.
 * From then on OnPause adds each stretch in the foreground to the total, and quitting counts as a
 * pause.
 */
#include "services/analytics/ProductSession.h"

#include <fmt/chrono.h>

#include "core/save/DataManager.h"
#include "core/save/SaveEvents.h"
#include "core/tables/ChannelData.h"
#include "engine/CurrentPlatform.h"
#include "engine/Screen.h"
#include "services/FetchText.h"
#include "services/Services.h"
#include "services/analytics/AnalyticDataHelper.h"
#include "services/analytics/DeviceTypeChecker.h"

namespace fivelane {
namespace {

// Keeps "no answer stored yet" apart from 0, which is a stored "off".
constexpr int NotYetSet = -1;
constexpr Stored<int> IsOpenState{"Analytic_Data_Helper", NotYetSet};
// Stays 1 through launches with tracking off, because InitStart returns before clearing it. The
// first start is thus the first tracked one.
constexpr Stored<int> IsFirstStart{"is_first_start", 1};

Properties SuperProperties(bool firstStart) {
    const platform::Device& device = CurrentPlatform().device;
    return {{"is_phone",
             NameOf(DeviceTypeChecker::GetDeviceType(Screen::Width(), Screen::Height(), Screen::Dpi()))},
            {"brand", device.model},
            {"app_version", device.appVersion},
            {"ram", device.memoryMb},
            {"ab_test", ChannelDataManager::Instance().GetChannel()},
            {"is_firstStart", firstStart}};
}

// The time is already local, so fmt::gmtime only splits it into fields; a conversion to local time
// would shift it a second time. Fractions are dropped: 09:05:07.8 ends in "09:05:07".
std::string SortableDateText(LocalTime time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time.time_since_epoch());
    return fmt::format("{:%F %T}", fmt::gmtime(seconds.count()));
}

/// Core knows no analytics, so it raises events for what they count.
void ListenToSavedState(const Tracked& owner) {
    SaveEvents& events = SaveEvents::Instance();
    events.songUnlocked.Subscribe(owner, [] { AnalyticDataHelper::SetAddTotalSong(1); });
    events.carUnlocked.Subscribe(owner, [] { AnalyticDataHelper::SetAddTotalCar(1); });
    events.revenueThresholdReached.Subscribe(owner, [](const std::string& name, const std::string& revenue) {
        // One list serves four services, with the revenue as text. Only the product analytics
        // follows the tracking switch here; the other calls do not look at it.
        const Properties properties{{name, revenue}};
        AnalyticHelper::FireEvent(name, properties);
        AnalyticDataHelper::Track(name, properties);
        AnalyticHelper::SendAttributionEvent(name, properties);
        OutsideServices().social->LogEvent(name, properties);
    });
}

void SendTimes(platform::ProductAnalytics& service) {
    const LocalTime now = Time::Calendar();
    // Falls back to `now` when no first time is stored, so on such a launch the first and last
    // times sent are equal.
    const std::string firstSeen = SortableDateText(Store::Read("FirstPlayTime1Flag", now));
    service.UserSetOnce({{"first_regist_time_1", firstSeen}});
    service.UserSetOnce({{"first_install_time_3", firstSeen}});
    service.UserSet({{"last_game_start_time_1", SortableDateText(now)}});
}

// Start comes before the event and hands over the ids by which the two services' records can be
// matched. "af_install" goes out at every tracked start, not just the first.
void SendAttributionIds(const platform::ProductAnalytics& service) {
    OutsideServices().attribution->Start(
        {{"ta_distinct_id", service.DistinctId()}, {"ta_account_id", service.DeviceId()}});
    AnalyticHelper::SendAttributionEvent("af_install");
}

}  // namespace

void ProductSession::Init() {
    // A device without a stored answer starts with tracking on.
    if (IsOpenState.Get() == NotYetSet) IsOpenState.Set(1);
    // Copied before the fetch below can store a new answer, which keeps the switch steady for the
    // whole launch.
    OpenTrack = IsOpenState.Get() == 1;
    platform::ProductAnalytics& service = *OutsideServices().productAnalytics;
    service.EnableTracking(OpenTrack);
    StartRoutine(FetchText("trackingSwitchUrl", [](const std::string& body) {
        Log::Info("Tracking switch: {}", body.substr(0, 16));
        // Only a body of exactly "0" turns tracking off; any other, even an empty one, stores 1.
        IsOpenState.Set(body == "0" ? 0 : 1);
    }));
    ListenToSavedState(*this);
    service.CalibrateClock(CurrentPlatform().settings.Text("clockCalibrationHost"));
}

void ProductSession::InitStart() {
    if (!OpenTrack) return;
    TimeGameStart = Time::Utc();
    IsGameStart = true;

    platform::ProductAnalytics& service = *OutsideServices().productAnalytics;
    service.SetAppId(CurrentPlatform().settings.Text("productAnalyticsAppId"));
    Log::Info("Device {}, distinct {}", service.DeviceId(), service.DistinctId());

    // Read once, before the flag is cleared at the end, so that the super properties and
    // game_start agree.
    const bool firstStart = IsFirstStart.Get() > 0;
    const Properties superProperties = SuperProperties(firstStart);
    Log::Info("Generate Properties : {}", ToJson(superProperties));
    // Has to come before the first event, so that the start events can carry these properties too.
    service.SetSuperProperties(superProperties);

    if (!DataManager::IsFirstPlayInst.Get())
        ProductAnalyticsApi::TrackFirst(NameOf(Event_DataType::device_active));
    SendTimes(service);
    AnalyticDataHelper::Track(Event_DataType::game_start, {{"is_first", firstStart}});
    service.EnableAutoTrack();
    SendAttributionIds(service);
    IsFirstStart.Set(0);
}

void ProductSession::OnPause(bool paused) {
    if (!IsGameStart) return;
    if (!paused) {
        TimeGameStart = Time::Utc();
    } else if (const auto start = std::exchange(TimeGameStart, std::nullopt)) {
        AnalyticDataHelper::SetAddTotalGameTime(std::chrono::duration<double>(Time::Utc() - *start).count());
    }
}

}  // namespace fivelane
