/*
 * Switches the whole process to another time zone through the TZ variable while an object lives,
 * and formats moments in the zone then in force.
 */
#pragma once

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace fivelane {

/// The machine's own time zone is put back after the test.
class InTimeZone {
public:
    explicit InTimeZone(const char* zone) {
        // Copied at once, since setting the variable can invalidate the pointer that `getenv`
        // returned.
        if (const char* old = std::getenv("TZ")) before = old;
        Use(zone);
    }
    ~InTimeZone() { Use(before ? before->c_str() : nullptr); }
    InTimeZone(const InTimeZone&) = delete;
    InTimeZone& operator=(const InTimeZone&) = delete;

    /// As the wall clock shows it, "2027-03-28 12:00".
    static std::string WallClock(std::chrono::sys_seconds moment) {
        const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
        std::tm local{};
        localtime_r(&seconds, &local);
        return fmt::format("{}-{:02}-{:02} {:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                           local.tm_mday, local.tm_hour, local.tm_min);
    }

private:
    static void Use(const char* zone) {
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        // Makes the C library read TZ again; `localtime_r` need not do so itself.
        tzset();
    }

    // Empty when TZ was unset, so that the destructor removes the variable.
    std::optional<std::string> before;
};

}  // namespace fivelane
