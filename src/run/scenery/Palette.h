#pragma once

#include <array>

#include "engine/Color.h"

namespace fivelane {

/// Every colour of a world. The scenery's shaders read them in this order (`palette.glsl`).
struct Palette {
    Color zenith, sky, horizon;  ///< the sky, from the top down
    Color haze;                  ///< what the ground and the roadside fade to
    Color ground;
    Color body;          ///< mountains, buildings and posts
    Color edge, accent;  ///< the two neons; the road's edges are `edge`
    Color sun;
    Color road;  ///< always dark, so that notes and walls stand out on it

    static constexpr std::array Roles{&Palette::zenith, &Palette::sky,  &Palette::horizon, &Palette::haze,
                                      &Palette::ground, &Palette::body, &Palette::edge,    &Palette::accent,
                                      &Palette::sun,    &Palette::road};

    /// From hex colours in the order of the fields.
    static Palette Of(const std::array<std::uint32_t, Roles.size()>& hex);
    friend bool operator==(const Palette&, const Palette&) = default;
};

Palette Blend(const Palette& from, const Palette& to, float t);

/// The same world set alight: gold edges and a hot sky, whatever its own colours.
Palette InFever(const Palette& calm);

}  // namespace fivelane
