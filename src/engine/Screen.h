#pragma once

// The screen, and how well and how often it is drawn.

#include "engine/Math.h"

namespace fivelane::Screen {

/// In pixels. The size may change between frames; the shape does not.
int Width();
int Height();
Vec2 Size();
float Dpi();

/// Pixels from the bottom left.
struct Area {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Area&) const = default;
};

/// The part of the screen that no notch covers.
Area SafeArea();

/// What the game asks for; the window's loop and the renderer follow it.
struct QualitySettings {
    int targetFrameRate = 60;
    int level = 2;         ///< 0 low, 1 medium, 2 high.
    int antiAliasing = 2;  ///< Samples; 1 or less is off.
    int textureLimit = 0;  ///< How often a picture that is larger than the screen needs may be halved.
};

QualitySettings& Quality();

}  // namespace fivelane::Screen
