/*
 * Turns typed values into the ints, floats and strings that the platform's preference store holds,
 * and back. Ints, flags and floats go straight through; doubles, dates and dated counts travel as
 * text and are parsed on each read, with the caller's fallback for what does not parse.
 */
#include "core/save/Stored.h"

#include "core/util/Strings.h"
#include "engine/CurrentPlatform.h"
#include "platform/Log.h"

namespace fivelane {
namespace {

platform::Preferences& Preferences() { return CurrentPlatform().preferences; }

}  // namespace

bool DatedCount::IsToday() const { return DayOfMonth(date) == DayOfMonth(Time::Calendar()); }
DatedCount DatedCount::Raised() const { return {DateOf(Time::Calendar()), count + 1}; }

std::string KeyForToday(std::string_view prefix) {
    return fmt::format("{}{}", prefix, DayOfYear(Time::Calendar()));
}

namespace Store {

int Read(std::string_view key, int fallback) { return Preferences().GetInt(key, fallback); }
// A stored int other than 1, such as 2, reads as false even when the fallback is true.
bool Read(std::string_view key, bool fallback) { return Preferences().GetInt(key, fallback ? 1 : 0) == 1; }
float Read(std::string_view key, float fallback) { return Preferences().GetFloat(key, fallback); }
std::string Read(std::string_view key, std::string_view fallback) {
    return Preferences().GetString(key, fallback);
}

double Read(std::string_view key, double fallback) {
    // Keeps a missing key apart from a damaged text: the first returns quietly, the second is
    // logged below.
    if (!Preferences().HasKey(key)) return fallback;
    // Sums written under another culture have a decimal comma.
    const std::string text = ReplaceAll(Preferences().GetString(key), ",", ".");
    const std::optional<double> number = ParseDouble(text);
    if (!number)
        Log::Error("{} GetString error{}", key == "Total_Ads_Revenue" ? "Total_Ads_Revenue_001" : key, text);
    return number.value_or(fallback);
}

LocalTime Read(std::string_view key, LocalTime fallback) {
    return ParseDateTime(Preferences().GetString(key)).value_or(fallback);
}

DatedCount Read(std::string_view key, DatedCount fallback) {
    const std::string text = Preferences().GetString(key);
    const auto pieces = Split(text, "#");
    // Text without a "#" gives the whole fallback. With one, each half falls back on its own, so
    // "x#2" keeps the count of 2 and takes the fallback's date.
    if (pieces.size() < 2) return fallback;
    return {ParseDateTime(pieces[0]).value_or(fallback.date), ParseInt(pieces[1]).value_or(fallback.count)};
}

void Write(std::string_view key, int value) { Preferences().SetInt(key, value); }
void Write(std::string_view key, bool value) { Preferences().SetInt(key, value ? 1 : 0); }
void Write(std::string_view key, float value) { Preferences().SetFloat(key, value); }
void Write(std::string_view key, std::string_view value) { Preferences().SetString(key, value); }
void Write(std::string_view key, double value) { Write(key, NumberText(value)); }
void Write(std::string_view key, LocalTime value) { Write(key, DateTimeText(value)); }

void Write(std::string_view key, DatedCount value) {
    // `Read` splits at the same "#", so the two must change together.
    Write(key, fmt::format("{}#{}", ShortDateText(value.date), value.count));
}

}  // namespace Store
}  // namespace fivelane
