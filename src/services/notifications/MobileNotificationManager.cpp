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
    Stored<int> identifier;  // stored, so that a restart finds the reminder that is still pending
    Stored<bool> worded;     // whether that one was worded from the language table, not with its keys
};

constexpr std::array Reminders{
    Reminder{
        std::chrono::hours(12), "pushtitle1", "pushcontent1", {"ReminderIdentifier12"}, {"ReminderWorded12"}},
    Reminder{
        std::chrono::hours(19), "pushtitle2", "pushcontent2", {"ReminderIdentifier19"}, {"ReminderWorded19"}},
};

/// The next time that the wall clock shows `hour`, reckoned on the local calendar, so that a change of the
/// clocks in between moves it with them.
std::chrono::sys_seconds NextAt(std::chrono::hours hour) {
    using namespace std::chrono;
    const LocalTime now = Time::Calendar();
    const local_days today = DateOf(now);
    return floor<seconds>(Time::UtcAt(today + hour + days(now - today >= hour ? 1 : 0)));
}

/// Whether a reminder is pending that was scheduled before the language table had loaded.
bool AnyUnworded() {
    const platform::Notifications& service = *OutsideServices().notifications;
    return std::ranges::any_of(Reminders, [&service](const Reminder& reminder) {
        return !reminder.worded.Get() && service.StatusOf(reminder.identifier.Get()) == Status::Scheduled;
    });
}

void Renew(const Reminder& reminder) {
    platform::Notifications& service = *OutsideServices().notifications;
    const int id = reminder.identifier.Get();
    const Notices& words = Notices::Instance();
    Log::Info("Reminder {} has status {}", id, static_cast<int>(service.StatusOf(id)));
    if (service.StatusOf(id) == Status::Delivered) service.Cancel(id);
    // One that would carry its keys to the player is worded again as soon as it can be.
    if (service.StatusOf(id) == Status::Scheduled && !reminder.worded.Get() && words.HasTexts())
        service.Cancel(id);
    if (service.StatusOf(id) != Status::Idle) return;
    reminder.worded.Set(words.HasTexts());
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
    awaitingTexts = AnyUnworded();
}

void MobileNotificationManager::OnFrame() {
    for (const platform::Notification& received : OutsideServices().notifications->TakeReceived()) {
        Log::Info("Notification {} on {}: {} {}", received.id, received.channel, received.title,
                  received.text);
    }
    if (awaitingTexts && Notices::Instance().HasTexts()) {
        for (const Reminder& reminder : Reminders) Renew(reminder);
        awaitingTexts = false;
    }
}

void MobileNotificationManager::OnPause(bool /*paused*/) {
    for (const Reminder& reminder : Reminders) Renew(reminder);
    awaitingTexts = AnyUnworded();
}

}  // namespace fivelane
