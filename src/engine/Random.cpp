/*
 * Produces repeatable numbers from one 64-bit state, which each draw advances.
 */
#include "engine/Random.h"

#include "engine/PerLaunch.h"

namespace fivelane {

std::uint64_t RandomSource::Next() {
    // SplitMix64: the standard distributions differ between libraries, so a seed would not travel.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, so the largest result is just below 1.
float RandomSource::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the distance between two ints can overflow an int. For 2 and 5 the
    // span is 3, giving 2, 3 or 4.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

RandomSource& Random::Source() { return PerLaunch<RandomSource>(); }

}  // namespace fivelane
