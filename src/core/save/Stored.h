#pragma once

// Typed keys of the preference store. Declare one in a line, then read and write through it:
//
//     inline constexpr Stored<int> ChangeTime{"MusicDelayTime"};
//     ChangeTime.Set(ChangeTime.Get() + 10);
//
// Nothing is cached. A stored value that does not parse reads as the default. Main thread only.

#include <string>
#include <string_view>
#include <type_traits>

#include "core/util/DateText.h"

namespace fivelane {

/// How often something happened, and on which day it last did. Stored as "1/31/2027#2".
struct DatedCount {
    LocalTime date = MakeDate(1970, 1, 1);
    int count = 0;

    /// Compares the day of the month only.
    bool IsToday() const;
    /// Today's date and one more; a new day does not start the count again.
    DatedCount Raised() const;
};

/// The forms a value can be stored in. A flag is an int that equals 1; the last three are texts.
namespace Store {
int Read(std::string_view key, int fallback);
bool Read(std::string_view key, bool fallback);
float Read(std::string_view key, float fallback);
std::string Read(std::string_view key, std::string_view fallback);
double Read(std::string_view key, double fallback);
LocalTime Read(std::string_view key, LocalTime fallback);
DatedCount Read(std::string_view key, DatedCount fallback);

void Write(std::string_view key, int value);
void Write(std::string_view key, bool value);
void Write(std::string_view key, float value);
void Write(std::string_view key, std::string_view value);
void Write(std::string_view key, double value);
void Write(std::string_view key, LocalTime value);
void Write(std::string_view key, DatedCount value);

/// Would silently pick the flag form.
bool Read(std::string_view key, const char* fallback) = delete;
void Write(std::string_view key, const char* value) = delete;
}  // namespace Store

template <class T>
struct Stored {
    using View = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

    std::string_view key;
    View fallback{};

    T Get() const { return Store::Read(key, fallback); }
    void Set(View value) const { Store::Write(key, value); }
    void Add(T amount) const { Set(Get() + amount); }
};

/// `prefix` followed by today's day of the year.
std::string KeyForToday(std::string_view prefix);

/// A value that each calendar day starts from its default.
template <class T>
struct StoredPerDay {
    std::string_view prefix;

    T Get() const { return Stored<T>{KeyForToday(prefix)}.Get(); }
    void Set(T value) const { Stored<T>{KeyForToday(prefix)}.Set(value); }
    void Add(T amount) const { Set(Get() + amount); }
};

/// A saved value with rules of its own, used like a `Stored`.
template <class T>
struct StoredByRule {
    T (*Get)();
    void (*Set)(T value);

    void Add(T amount) const { Set(Get() + amount); }
};

}  // namespace fivelane
