#pragma once

#include "engine/Color.h"
#include "engine/Math.h"

namespace fivelane {

/// Solid things fade to `color` between the two distances from the camera, and blended things fade out.
struct Fog {
    Color color = colors::Black;
    float start = 1e6f, end = 2e6f;
};

/// The light and the air that a camera sees its world in. The defaults are a neon studio.
struct Lighting {
    Vec3 toLight{-0.35f, 0.85f, -0.4f};  ///< need not be of unit length
    Color light = Color::Hex(0x8C8682);
    Color ambientAbove = Color::Hex(0x7A78A0), ambientBelow = Color::Hex(0x342A58);
    /// What glossy surfaces mirror.
    Color zenith = Color::Hex(0x3A3490), horizon = Color::Hex(0xFFB0D8), ground = Color::Hex(0x0B0720);
    Color rim = Color::Hex(0xB070FF);
    Fog fog;
};

}  // namespace fivelane
