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

/// Between two opaque colours, as the web's accessibility guidelines measure it: from 1 to 21.
inline float ContrastRatio(Color a, Color b) {
    const auto luminance = [](Color color) {
        const auto linear = [](float channel) {
            return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    };
    const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
    return (light + 0.05f) / (dark + 0.05f);
}

/// A colour within 0.03 of `wanted` in every channel.
MATCHER_P(LooksLike, wanted, "") {
    *result_listener << arg.r << ", " << arg.g << ", " << arg.b << ", " << arg.a;
    return Difference(arg, wanted) < 0.03f;
}

}  // namespace fivelane
