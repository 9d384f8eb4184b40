#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace fivelane::platform {

/// Without lights, vibration or a badge, and private on the lock screen.
struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;
};

struct Notification {
    std::string title, text, smallIcon, largeIcon;
    std::chrono::sys_seconds fireTime;
    std::string channel;
    int id = 0;  ///< Given by the service; never 0.
};

/// Local notifications, which outlast the launch that scheduled them. Main thread only.
class Notifications {
public:
    enum class Status { Unavailable = -1, Idle, Scheduled, Delivered };

    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Returns its id.
    virtual int Send(Notification notification) = 0;
    virtual void Cancel(int id) = 0;
    /// `Idle` for an id that was never given out.
    virtual Status StatusOf(int id) const = 0;
    /// Those that have come due while the app ran, since this was last asked.
    virtual std::vector<Notification> TakeReceived() = 0;
    virtual bool OpenedFromNotification() const = 0;
};

}  // namespace fivelane::platform
