#pragma once

// The game's only clocks, sampled once a frame. Durations are seconds. Main thread only.

#include <chrono>
#include <cstdint>

namespace fivelane {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
/// What the player's wall clock shows.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// What the device's clocks say at the start of a frame.
struct ClockReading {
    double elapsed = 0;  ///< Real seconds since the frame before.
    UtcTime utc{};
    std::chrono::seconds utcOffset{0};
};

namespace Time {

inline constexpr float FixedStep = 0.02f;
/// However long a frame stalls, game time counts no more than this of it.
inline constexpr float LongestFrame = 1.0f / 3;

/// Game time that this frame covers; `FixedStep` inside a fixed step.
float Delta();
/// Real time that this frame covers, whatever the time scale.
float RealDelta();
/// Game time since the launch.
double Now();
/// Real time since the launch.
double RealNow();
std::int64_t Frame();

/// Game seconds per real second; 0 stops game time. A change counts from the next frame.
float Scale();
void SetScale(float scale);

UtcTime Utc();
LocalTime Calendar();
/// When the wall clock will show, or showed, `local`: across a change of the clocks the zone's offset is
/// not the one `Calendar` has now.
UtcTime UtcAt(LocalTime local);

// For the frame loop.
void SetCalendar(const ClockReading& reading);
void BeginFrame(const ClockReading& reading);
/// Enters the next fixed step of this frame, or returns false when there is none left.
bool NextFixedStep();

}  // namespace Time
}  // namespace fivelane
