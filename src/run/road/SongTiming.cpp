/*
 * Parses a song's length and jumps, and converts song time to driving time, from which distances
 * on the road are worked out. Parse leaves the jumps ordered and free of overlap, and both
 * conversions rely on that.
 */
#include "run/road/SongTiming.h"

#include "core/util/Strings.h"

namespace fivelane {
namespace {

constexpr float DefaultFlight = 1;

/// A piece that is no number gives 0.
std::vector<float> SecondsIn(std::string_view milliseconds) {
    std::vector<float> seconds;
    for (std::string_view piece : Split(milliseconds, ","))
        seconds.push_back(ParseFloat(piece).value_or(0) / 1000);
    return seconds;
}

}  // namespace

SongTiming SongTiming::Parse(float songMilliseconds, std::string_view jumpTimes, std::string_view flights) {
    SongTiming timing{.songTime = std::max(0.0f, songMilliseconds / 1000)};
    const auto times = SecondsIn(jumpTimes);
    const auto flightTimes = SecondsIn(flights);
    float landed = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const float flight = i < flightTimes.size() && flightTimes[i] > 0 ? flightTimes[i] : DefaultFlight;
        // `landed` moves on with kept jumps alone. As it starts at 0, a jump time that is no
        // number becomes 0 and drops out here.
        if (times[i] <= landed || times[i] + flight >= timing.songTime) continue;
        timing.jumps.push_back({times[i], flight});
        landed = times[i] + flight;
    }
    return timing;
}

float SongTiming::DrivingTime(float time) const {
    float driving = LeadIn + time;
    // With a jump at 10 s that flies for 1 s, the landing at 11 s gives 2 + 11 - 1 = 12, the same
    // road point as the take-off.
    for (const SongJump& jump : jumps)
        if (time >= jump.time) driving -= jump.flight;
    return driving;
}

// `index` must be that of an existing jump. If jumps at 10 s and 25 s each fly for 1 s, the second
// stretch takes 25 - 10 - 1 = 14 s.
float SongTiming::StretchTime(std::size_t index) const {
    if (index == 0) return jumps[0].time + LeadIn;
    return jumps[index].time - jumps[index - 1].time - jumps[index - 1].flight;
}

}  // namespace fivelane
