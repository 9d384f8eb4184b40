#pragma once

#include <gmock/gmock.h>

#include "engine/Color.h"
#include "engine/Math.h"
#include "platform/Display.h"

namespace fivelane {

/// The colour of a screenshot at a screen position, in pixels from the bottom left.
inline Color PixelAt(const platform::Picture& picture, Vec2 position) {
    const int row = picture.size.height - 1 - static_cast<int>(position.y);
    const std::uint8_t* pixel =
        &picture.rgba.at(4 * (row * picture.size.width + static_cast<int>(position.x)));
    return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

/// The largest difference in any channel.
inline float Difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

/// A colour within 0.03 of `wanted` in every channel.
MATCHER_P(LooksLike, wanted, "") {
    *result_listener << arg.r << ", " << arg.g << ", " << arg.b << ", " << arg.a;
    return Difference(arg, wanted) < 0.03f;
}

}  // namespace fivelane
