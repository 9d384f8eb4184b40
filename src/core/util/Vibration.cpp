/*
 * Passes vibrations on to the platform. Single buzzes go straight through, or after a countdown
 * that runs as a routine on a singleton. Patterns and `Cancel` first ask the gate that
 * `SetEnabled` stored there.
 */
#include "core/util/Vibration.h"

#include "core/framework/MonoSingleton.h"
#include "engine/CurrentPlatform.h"

namespace fivelane::Vibration {
namespace {

constexpr int DelayedBuzzMilliseconds = 15;

/// Owns the countdowns, so that they outlive the scene that asked for them.
class VibrationBehaviour : public MonoSingleton<VibrationBehaviour> {
public:
    // Calling an empty `std::function` throws, so its presence is tested first. The gate is asked
    // anew at each call, never remembered.
    bool PatternsAllowed() const { return gate && gate(); }

    std::function<bool()> gate;
};

Routine BuzzAfter(int frames) {
    for (int frame = 0; frame < frames; ++frame) co_await EndOfFrame();
    Vibrate(DelayedBuzzMilliseconds);
}

}  // namespace

void Vibrate(std::int64_t milliseconds) { CurrentPlatform().vibrator.Vibrate(milliseconds); }

void VibrateDelay(int frames) {
    if (frames > 0) VibrationBehaviour::Instance().StartRoutine(BuzzAfter(frames));
}

// Replaces any earlier gate; an empty function shuts patterns off again.
void SetEnabled(std::function<bool()> gate) { VibrationBehaviour::Instance().gate = std::move(gate); }

void Vibrate(std::vector<std::int64_t> pattern, int repeat) {
    if (VibrationBehaviour::Instance().PatternsAllowed())
        CurrentPlatform().vibrator.Vibrate(std::move(pattern), repeat);
}

void Cancel() {
    if (VibrationBehaviour::Instance().PatternsAllowed()) CurrentPlatform().vibrator.Cancel();
}

}  // namespace fivelane::Vibration
