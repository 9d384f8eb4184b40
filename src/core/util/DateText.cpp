/*
 * Converts between local times and their text, and counts days within a month or a year. Parsing
 * runs in stages: the trimmed text is cut into one to three words, the first is read as the date,
 * the others as the time and its half of the day, and the two results are added. Bad input comes
 * back from each stage as an empty list or optional, so one malformed piece rejects the whole
 * text.
 */
#include "core/util/DateText.h"

#include <fmt/format.h>

#include "core/util/Strings.h"

namespace fivelane {
namespace {

using namespace std::chrono;

/// The numbers between the separators; none at all if a piece is not one.
std::vector<int> Numbers(std::string_view text, std::string_view separator) {
    std::vector<int> numbers;
    for (const std::string_view piece : Split(text, separator)) {
        const std::optional<int> number = ParseInt(piece);
        // Both callers check how many numbers came back, so an empty list is enough to make them
        // refuse the text.
        if (!number || *number < 0) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<local_days> ParseDate(std::string_view text) {
    const bool yearFirst = Contains(text, "-");
    std::vector<int> n = Numbers(text, yearFirst ? "-" : "/");
    if (n.size() != 3) return std::nullopt;
    // Reorders to year, month, day: "1/31/2027" arrives as {1, 31, 2027} and becomes {2027, 1,
    // 31}.
    if (!yearFirst) n = {n[2], n[0], n[1]};
    // The upper bounds must come before the chrono types, which keep month and day in one byte and
    // could turn a large number into a valid one. A zero, or February 30, passes here and fails
    // `ok()` below.
    if (n[0] < 1 || n[0] > 9999 || n[1] > 12 || n[2] > 31) return std::nullopt;
    const year_month_day date = year(n[0]) / n[1] / n[2];
    return date.ok() ? std::optional(local_days(date)) : std::nullopt;
}

/// `half` is "am", "pm" or empty.
std::optional<seconds> ParseTimeOfDay(std::string_view text, std::string_view half) {
    std::vector<int> n = Numbers(text, ":");
    if (n.size() == 2) n.push_back(0);
    if (n.size() != 3 || n[0] > 23 || n[1] > 59 || n[2] > 59) return std::nullopt;
    if (!half.empty()) {
        if (n[0] > 12 || (half != "am" && half != "pm")) return std::nullopt;
        // The 12 wraps to 0 before the half is added: 12 am is 0, 12 pm is 12 and 9 pm is 21.
        n[0] = n[0] % 12 + (half == "pm" ? 12 : 0);
    }
    return hours(n[0]) + minutes(n[1]) + seconds(n[2]);
}

}  // namespace

int DayOfMonth(LocalTime time) { return static_cast<int>(unsigned(year_month_day(DateOf(time)).day())); }

int DayOfYear(LocalTime time) {
    const local_days newYear(year_month_day(DateOf(time)).year() / January / 1);
    // January 1 is zero days from itself, hence the added one; February 1 gives 32.
    return static_cast<int>((DateOf(time) - newYear).count()) + 1;
}

std::string ShortDateText(LocalTime time) {
    const year_month_day date(DateOf(time));
    return fmt::format("{}/{}/{:04}", unsigned(date.month()), unsigned(date.day()), int(date.year()));
}

std::string DateTimeText(LocalTime time) {
    const hh_mm_ss clock(time - DateOf(time));
    return fmt::format("{} {}:{:02}:{:02} {}", ShortDateText(time), make12(clock.hours()).count(),
                       clock.minutes().count(), clock.seconds().count(), is_am(clock.hours()) ? "AM" : "PM");
}

std::optional<LocalTime> ParseDateTime(std::string_view text) {
    const auto words = Split(Trim(text), " T", EmptyPieces::Drop);
    if (words.empty() || words.size() > 3) return std::nullopt;
    const auto date = ParseDate(words[0]);
    const auto time = words.size() == 1
                          ? seconds(0)
                          : ParseTimeOfDay(words[1], words.size() == 3 ? ToLowerAscii(words[2]) : "");
    if (!date || !time) return std::nullopt;
    return *date + *time;
}

}  // namespace fivelane
