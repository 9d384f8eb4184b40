#pragma once

#include <chrono>

#include "platform/Options.h"

namespace fivelane::platform {

/// Real time and the calendar, sampled once a frame. Game code reads them through engine/Time.h.
class Clock {
public:
    explicit Clock(const Options& options);

    /// Takes the next sample and returns the seconds since the last one.
    double Tick();
    /// Lets `seconds` go by between two frames of a stepped clock, as in a trip to the background.
    void Skip(double seconds) { skipped += seconds; }

    /// Whether each tick is one fixed step instead of the time that really passed.
    bool IsStepped() const { return step > 0; }
    /// Since launch.
    double Seconds() const { return seconds; }
    std::chrono::system_clock::time_point Calendar() const { return calendar; }
    /// What the local time zone adds to the calendar.
    std::chrono::seconds UtcOffset() const;

private:
    double step = 0;
    double seconds = 0;
    double skipped = 0;
    std::chrono::steady_clock::time_point launched;
    std::optional<std::chrono::system_clock::time_point> launchDate;  ///< Empty follows the system's.
    std::chrono::system_clock::time_point calendar;
};

/// The moment at which the local wall clock shows `local`, by the time zone's rules for that day, whose
/// offset may differ from today's.
std::chrono::system_clock::time_point FromLocalTime(std::chrono::local_seconds local);

/// Reads a local time such as "2027-01-31T09:00"; the seconds or the whole time of day may be left out.
std::optional<std::chrono::system_clock::time_point> ParseLocalDate(const std::string& text);

}  // namespace fivelane::platform
