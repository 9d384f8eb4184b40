#pragma once

#include <cstdint>

namespace fivelane {

/// A small generator that gives the same numbers for the same seed on every machine.
/// Looks (particles, scenery) keep one of their own, so that drawing never changes what the rules draw.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : state(seed) {}

    /// In [0, 1).
    float Value();
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// Between `min` and `max`.
    float Range(float min, float max);
    /// Any entry of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[Range(0, static_cast<int>(list.size()))];
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The launch's generator, for game rules. Main thread only.
namespace Random {

RandomSource& Source();
inline float Value() { return Source().Value(); }
inline int Range(int min, int max) { return Source().Range(min, max); }
inline float Range(float min, float max) { return Source().Range(min, max); }
template <class List>
const auto& Pick(const List& list) {
    return Source().Pick(list);
}

}  // namespace Random
}  // namespace fivelane
