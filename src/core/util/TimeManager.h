#pragma once

#include <optional>

#include "core/framework/MonoSingleton.h"
#include "engine/Event.h"
#include "engine/Time.h"

namespace fivelane {

/// The date and time by the time server once it has answered, and by the device until then.
class TimeManager : public MonoSingleton<TimeManager> {
public:
    /// Raised with the server's time, or with the device's UTC when the request failed.
    Event<LocalTime> OnTimeFromServerRecieved;

    LocalTime GetServerLocalTime() const;
    /// Seconds since 1970.
    int GetNowSeconds() const;
    /// Days since 1970 by the device's UTC, rounded: it steps at noon.
    static int GetNowDays();
    static int ConvertDateTimeToNowSeconds(LocalTime time);

    /// Does nothing while a request is running, or when no server is set.
    void StartTimeFromServerRequest();
    void SetTimeFromServer(LocalTime serverTime);

private:
    void OnPause(bool paused) override;
    Routine RequestTime(std::string url);

    /// What the server's clock showed at launch.
    std::optional<LocalTime> serverTimeAtLaunch;
};

}  // namespace fivelane
