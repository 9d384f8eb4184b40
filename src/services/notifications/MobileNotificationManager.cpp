#include "services/notifications/MobileNotificationManager.h"

#include <algorithm>
#include <array>

#include "core/framework/Seams.h"
#include "core/save/Stored.h"
#include "platform/Log.h"
#include "services/Services.h"

namespace fivelane {
namespace {

using Status = platform::Notifications::Status;

constexpr char ChannelId[] = "default_channel";

struct Reminder {
    std::chrono::hours hour;
    std::string_view titleKey, textKey;
    Stored<int> identifier;  // stored, so that a restart can take back the one that is still pending
};

constexpr std::array Reminders{
    Reminder{std::chrono::hours(12), "pushtitle1", "pushcontent1", {"ReminderIdentifier12"}},
    Reminder{std::chrono::hours(19), "pushtitle2", "pushcontent2", {"ReminderIdentifier19"}},
};

/// The next time that the wall clock shows `hour`, reckoned on the local calendar, so that a change of the
/// clocks in between moves it with them.
std::chrono::sys_seconds NextAt(std::chrono::hours hour) {
    using namespace std::chrono;
    const LocalTime now = Time::Calendar();
    const local_days today = DateOf(now);
    return floor<seconds>(Time::UtcAt(today + hour + days(now - today >= hour ? 1 : 0)));
}

/// `afresh` at the first renewal of a launch: one still pending from an earlier launch gives way to a new
/// one, which is set by today's clock and language (the player may have travelled or changed it since), so
/// that the player never has both.
void Renew(const Reminder& reminder, bool afresh) {
    platform::Notifications& service = *OutsideServices().notifications;
    const int id = reminder.identifier.Get();
    const Status status = service.StatusOf(id);
    Log::Info("Reminder {} has status {}", id, static_cast<int>(status));
    if (status == Status::Delivered || (afresh && status == Status::Scheduled)) service.Cancel(id);
    if (service.StatusOf(id) != Status::Idle) return;
    const Notices& words = Notices::Instance();
    reminder.identifier.Set(service.Send({.title = words.Text(reminder.titleKey),
                                          .text = words.Text(reminder.textKey),
                                          .smallIcon = "app_icon_small",
                                          .largeIcon = "app_icon_large",
                                          .fireTime = NextAt(reminder.hour),
                                          .channel = ChannelId}));
}

}  // namespace

void MobileNotificationManager::OnStart() {
    platform::Notifications& service = *OutsideServices().notifications;
    service.RegisterChannel({ChannelId, "Default Channel", "For Generic notifications"});
    Log::Info("Opened from a notification: {}", service.OpenedFromNotification());
}

void MobileNotificationManager::OnFrame() {
    for (const platform::Notification& received : OutsideServices().notifications->TakeReceived()) {
        Log::Info("Notification {} on {}: {} {}", received.id, received.channel, received.title,
                  received.text);
    }
    if (awaitingTexts && Notices::Instance().HasTexts()) RenewAll();
}

// In the first moments of a launch the language table may not be loaded yet; it is read at once. Before even
// its place is known, the reminders wait for it rather than carry their keys.
void MobileNotificationManager::OnPause(bool /*paused*/) {
    if (Notices::Instance().LoadTexts()) {
        RenewAll();
    } else {
        awaitingTexts = true;
    }
}

void MobileNotificationManager::RenewAll() {
    for (const Reminder& reminder : Reminders) Renew(reminder, !renewedThisLaunch);
    renewedThisLaunch = true;
    awaitingTexts = false;
}

}  // namespace fivelane
