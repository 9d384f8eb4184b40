/*
 * Plays single buzzes and timed patterns on a rumble device. A pattern is only stored by Vibrate;
 * Poll then steps through it against the clock and passes its "on" steps to Buzz, which also keeps
 * the counts when there is no motor.
 */
#include "platform/Vibrator.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Clock.h"

namespace fivelane::platform {

struct Vibrator::Motor {
    Motor() : started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (started && SDL_NumHaptics() > 0) haptic = SDL_HapticOpen(0);
        if (haptic) SDL_HapticRumbleInit(haptic);
    }
    Motor(const Motor&) = delete;
    Motor& operator=(const Motor&) = delete;
    ~Motor() {
        if (haptic) SDL_HapticClose(haptic);
        // The device is closed before its subsystem, which is quit only if its own start
        // succeeded.
        if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    bool started;
    SDL_Haptic* haptic = nullptr;
};

Vibrator::Vibrator(const Clock& clock, bool headless) : clock(clock) {
    if (!headless) motor = std::make_unique<Motor>();
    // From here on a motor that exists has an open device, so the other methods test only the
    // pointer.
    if (motor && !motor->haptic) motor.reset();
}

Vibrator::~Vibrator() = default;

void Vibrator::Vibrate(std::int64_t milliseconds) {
    pattern.clear();
    Buzz(milliseconds);
}

void Vibrator::Vibrate(std::vector<std::int64_t> steps, int repeatFrom) {
    pattern = std::move(steps);
    repeat = repeatFrom;
    nextStep = 0;
    nextStepAt = clock.Seconds();
}

void Vibrator::Cancel() {
    pattern.clear();
    if (motor) SDL_HapticRumbleStop(motor->haptic);
}

// Takes at most one step a call. With {0, 200, 100} and repeat 1, it buzzes for 200 ms, rests for
// 100 and returns to index 1, so the next buzz is due 300 ms after the first. Adding to
// nextStepAt, not to the current time, keeps late frames from stretching the pattern.
void Vibrator::Poll() {
    if (nextStep >= pattern.size() || clock.Seconds() < nextStepAt) return;
    const std::int64_t milliseconds = pattern[nextStep];
    if (nextStep % 2 == 1) Buzz(milliseconds);
    nextStepAt += static_cast<double>(milliseconds) / 1000;
    if (++nextStep == pattern.size() && repeat >= 0) nextStep = repeat;
}

void Vibrator::Buzz(std::int64_t milliseconds) {
    constexpr float Strength = 0.6f;
    if (milliseconds <= 0) return;
    ++buzzCount;
    lastBuzz = milliseconds;
    if (motor) SDL_HapticRumblePlay(motor->haptic, Strength, static_cast<Uint32>(milliseconds));
}

}  // namespace fivelane::platform
