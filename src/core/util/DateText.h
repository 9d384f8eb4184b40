#pragma once

// Calendar days, and dates as text. The texts always take the "en-US" forms, which is how the store holds
// them.

#include <optional>
#include <string>
#include <string_view>

#include "engine/Time.h"

namespace fivelane {

/// The midnight that begins that day.
constexpr LocalTime MakeDate(int year, int month, int day) {
    return std::chrono::local_days(std::chrono::year(year) / month / day);
}
constexpr std::chrono::local_days DateOf(LocalTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

/// Both count from 1.
int DayOfMonth(LocalTime time);
int DayOfYear(LocalTime time);

/// "1/31/2027"
std::string ShortDateText(LocalTime time);
/// "1/31/2027 9:05:00 PM"
std::string DateTimeText(LocalTime time);

/// Reads both forms above, a 24-hour time, and "2027-01-31 21:05:00" (also with a 'T').
std::optional<LocalTime> ParseDateTime(std::string_view text);

namespace Util {
/// Whether `time0` is on a later calendar day than `time1`.
constexpr bool IsNewerDay(LocalTime time0, LocalTime time1) { return DateOf(time0) > DateOf(time1); }
}  // namespace Util

}  // namespace fivelane
