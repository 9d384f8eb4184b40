/*
 * Samples the time once per Tick, either from the system or in fixed steps, and derives the
 * calendar from the same total. The free functions turn local dates into moments by the time
 * zone's rules.
 */
#include "platform/Clock.h"

#include <ctime>
#include <utility>

namespace fivelane::platform {
using namespace std::chrono;

Clock::Clock(const Options& options)
    : step(options.steppedFps ? 1.0 / *options.steppedFps : 0),
      launched(steady_clock::now()),
      launchDate(options.date),
      calendar(options.date.value_or(system_clock::now())) {
    // Without a given date a stepped calendar starts from now, and from then on moves by steps
    // instead of following the system.
    if (IsStepped()) launchDate = calendar;
}

double Clock::Tick() {
    // The exchange spends a skip just once: at 50 steps a second, Skip(10) makes the next tick
    // 10.02 and the one after 0.02. In real time the total since launch is measured afresh, so
    // rounding does not pile up.
    const double elapsed = IsStepped() ? step + std::exchange(skipped, 0)
                                       : duration<double>(steady_clock::now() - launched).count() - seconds;
    seconds += elapsed;
    calendar =
        launchDate ? *launchDate + round<microseconds>(duration<double>(seconds)) : system_clock::now();
    return elapsed;
}

std::chrono::seconds Clock::UtcOffset() const {
    const std::time_t now = system_clock::to_time_t(calendar);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

system_clock::time_point FromLocalTime(local_seconds local) {
    const local_days day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss time{local - day};
    // A `tm` counts months from 0 and years from 1900, so January 2027 is 0 and 127. The -1 lets
    // mktime find out whether summer time holds on that day.
    std::tm fields{.tm_sec = static_cast<int>(time.seconds().count()),
                   .tm_min = static_cast<int>(time.minutes().count()),
                   .tm_hour = static_cast<int>(time.hours().count()),
                   .tm_mday = static_cast<int>(static_cast<unsigned>(date.day())),
                   .tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1,
                   .tm_year = static_cast<int>(date.year()) - 1900,
                   .tm_isdst = -1};
    return system_clock::from_time_t(std::mktime(&fields));
}

std::optional<system_clock::time_point> ParseLocalDate(const std::string& text) {
    for (const char* format : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%dT%H:%M", "%Y-%m-%d"}) {
        // Fresh for each format, since a failed attempt may have filled some fields. What a format
        // leaves out stays 0, so a bare date means midnight.
        std::tm local{.tm_isdst = -1};
        const char* rest = strptime(text.c_str(), format, &local);
        if (rest && *rest == '\0') return system_clock::from_time_t(std::mktime(&local));
    }
    return std::nullopt;
}

}  // namespace fivelane::platform
