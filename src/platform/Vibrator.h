#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace fivelane::platform {

class Clock;

/// The phone's vibrator, or the first rumble device; silent when there is none. Main thread only.
class Vibrator {
public:
    Vibrator(const Clock& clock, bool headless);
    ~Vibrator();

    void Vibrate(std::int64_t milliseconds);
    /// `pattern` is milliseconds, alternately off and on. At its end it goes on from index `repeat`,
    /// or stops when that is -1.
    void Vibrate(std::vector<std::int64_t> pattern, int repeat);
    void Cancel();

    /// Plays a pattern on. Called once a frame.
    void Poll();

    /// How many buzzes this launch has asked for, and the length of the last in milliseconds.
    int BuzzCount() const { return buzzCount; }
    std::int64_t LastBuzz() const { return lastBuzz; }

private:
    void Buzz(std::int64_t milliseconds);

    struct Motor;
    const Clock& clock;
    std::unique_ptr<Motor> motor;
    std::vector<std::int64_t> pattern;
    int repeat = -1;
    std::size_t nextStep = 0;
    double nextStepAt = 0;
    int buzzCount = 0;
    std::int64_t lastBuzz = 0;
};

}  // namespace fivelane::platform
