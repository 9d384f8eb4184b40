/*
 * Holds a colour as four floats, with arithmetic that works on each channel, alpha included.
 * Nothing here clamps, so sums, differences and shaded colours may leave 0..1 on the way to a
 * final value.
 */
#pragma once

#include <cstdint>

namespace fivelane {

/// A colour as it is shown (sRGB), channels 0..1, alpha not premultiplied. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // The shift binds tighter than the mask, and bits above the lowest 24 are dropped.
        // 0xFF8000 gives r = 1, g = 128 / 255 (about 0.502) and b = 0.
        return Bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF).WithAlpha(alpha);
    }
    static constexpr Color Bytes(unsigned r, unsigned g, unsigned b, unsigned a = 255) {
        const auto unit = [](unsigned byte) { return static_cast<float>(byte) / 255; };
        return {unit(r), unit(g), unit(b), unit(a)};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Lighter or darker by `factor`, with the same alpha.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    // Channels may go negative, which blending relies on: a quarter of the way from White to Clear
    // is 1 + (0 - 1) * 0.25 = 0.75.
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

namespace colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace fivelane
