#pragma once

// Where a moment of the song lies on the road. The road begins `LeadIn` seconds before the song, and has
// no length while the car flies. All times here are seconds of song.

#include <string_view>
#include <vector>

namespace fivelane {

/// Seconds of driving before the song begins.
inline constexpr float LeadIn = 2;

struct SongJump {
    float time = 0;
    float flight = 0;
};

struct SongTiming {
    float songTime = 0;
    std::vector<SongJump> jumps;  ///< in order, each after the landing before it

    /// From a song row's milliseconds. A jump with no flight time flies for a second, and one
    /// that cannot be driven (in mid-air, or not landing before the song ends) is left out.
    static SongTiming Parse(float songMilliseconds, std::string_view jumpTimes, std::string_view flights);

    /// Seconds of driving from the road's start to the moment `time`.
    float DrivingTime(float time) const;

    /// Seconds of driving on the stretch that ends in jump `index`. The player's timing offset, in
    /// seconds, lengthens the first stretch only.
    float StretchTime(std::size_t index, float offset) const;
};

}  // namespace fivelane
