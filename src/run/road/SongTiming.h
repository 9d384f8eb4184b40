#pragma once

// Where a moment of the song lies on the road. The road begins `LeadIn` seconds before the song, and has
// no length while the car flies. All times here are seconds of song.

#include <string_view>
#include <vector>

namespace fivelane {

/// Seconds of driving before the song begins.
inline constexpr float LeadIn = 2;

// The run's clock, and the one meaning of the player's timing offset.
//
// Everything that a run shows, judges or sounds goes by its timer alone: the road, the items on it, the
// jumps and hops, the walls' sweeps, the judging and its hit sounds all put song time s at the timer's
// `LeadIn` + s. The timing offset moves the song itself, and nothing else: it is played offset seconds
// later than that, so a positive offset draws the road ahead of the music, as the timing board draws its
// burst ahead of its beat.

/// The song time that is seen and judged when the run's timer shows `timer`.
constexpr double SongTimeAt(double timer) { return timer - LeadIn; }
/// The run's timer at which song time `songTime` is seen and judged.
constexpr double TimerAt(double songTime) { return songTime + LeadIn; }
/// Where the song is to be heard at `timer`, for a timing offset of `offset` seconds.
constexpr double MusicTimeAt(double timer, double offset) { return SongTimeAt(timer) - offset; }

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

    /// Seconds of driving on the stretch that ends in jump `index`.
    float StretchTime(std::size_t index) const;
};

}  // namespace fivelane
