#pragma once

// The things that skies are made of. Sizes and places are in degrees: azimuth to the right of the view's
// middle, and elevation above the horizon.

#include "run/scenery/Sky.h"

namespace fivelane::skies {

/// The sky's own colour, painted by `shader` from the elevation `lowest` up. It must be the first layer.
void Dome(Sky& sky, std::string shader, float lowest = -1);
/// From the elevation `lowest` up. They must be the second layer.
void Stars(Sky& sky, int count, float lowest);
/// Wheeling rays behind the sun, seen only in fever. Gives their material.
MaterialPtr FeverRays(Sky& sky);
void Aurora(Sky& sky);
/// A sun, moon or planet, painted by `shader` within a square that leaves as much again for its halo.
void Orb(Sky& sky, std::string shader, Vec2 center, float radius);
void Searchlight(Sky& sky, float azimuth);
/// Long thin clouds, lit by the sun.
void Cirrus(Sky& sky);

/// Heaped clouds along the horizon, up to the elevation `height`, in billows `width` wide.
void CloudBank(Sky& sky, float height, float width);

/// A silhouette all round the horizon, low in the middle of the view and rising to both sides.
struct Silhouette {
    int seed = 1;
    float low = 1, high = 5;  ///< the elevation of its tops in the middle, and far to the side
    float width = 3;          ///< of a peak or a building, in the middle
    float haze = 0;           ///< 0..1, how far off it looks
};
enum class Peaks { Bare, Outlined, Snowy };
void Mountains(Sky& sky, const Silhouette& shape, Peaks peaks);
/// `fill` is the share of the horizon that is built on.
void Skyline(Sky& sky, const Silhouette& shape, float fill = 1);

}  // namespace fivelane::skies
