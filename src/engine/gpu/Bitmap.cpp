/*
 * Turns picture files into tightly packed, premultiplied pixels and does simple work on them. Load
 * and Decode differ only in where the bytes come from and share one reader. Halving and cutting
 * leave the source as it is and return a new bitmap, while Set writes in place.
 */
#include "engine/gpu/Bitmap.h"

#include <SDL_image.h>

#include <cmath>
#include <memory>

#include "engine/Math.h"

namespace fivelane::gpu {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<Bitmap> Read(SDL_RWops* source) {
    if (!source) return std::nullopt;
    // The 1 makes SDL_image close the source, even when loading fails, so no path here has to.
    const Surface loaded(IMG_Load_RW(source, 1), SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    // This format puts the bytes in the order red, green, blue, alpha on any platform, which the
    // loop below relies on.
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Bitmap bitmap = Bitmap::Blank({rgba->w, rgba->h});
    std::uint8_t* to = bitmap.bytes.data();
    for (int y = 0; y < rgba->h; ++y) {
        // Rows of a surface may be padded, so each starts at its pitch and not where the last one
        // ended.
        const auto* from = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, from += 4, to += 4) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255, which is
            // 100. At alpha 255 a channel keeps its value.
            for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return bitmap;
}

std::size_t Offset(PixelSize size, int x, int y) {
    // Widened before multiplying, so that a large picture does not overflow an int.
    return (static_cast<std::size_t>(y) * size.width + x) * 4;
}

}  // namespace

Bitmap Bitmap::Blank(PixelSize size, Format format) {
    const auto count = static_cast<std::size_t>(size.width) * size.height * BytesPerPixel(format);
    return {size, format, std::vector<std::uint8_t>(count)};
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
    return Read(SDL_RWFromFile(file.c_str(), "rb"));
}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::byte> file) {
    // The bytes need to last only for this call, as the pixels are copied out.
    return Read(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
}

Bitmap Bitmap::Halved() const {
    // An odd last column or row is dropped: 5 by 3 becomes 2 by 1, and a side of 1 becomes 0.
    Bitmap half = Blank({size.width / 2, size.height / 2}, format);
    const std::ptrdiff_t pixel = BytesPerPixel(format), row = pixel * size.width;
    std::uint8_t* to = half.bytes.data();
    for (int y = 0; y < half.size.height; ++y) {
        for (int x = 0; x < half.size.width; ++x) {
            // Twice the target's row and column gives the top left of its four source pixels. As
            // colours are premultiplied, transparent pixels add no colour to the mean.
            const std::uint8_t* from = &bytes[2 * (y * row + x * pixel)];
            for (int channel = 0; channel < pixel; ++channel, ++from)
                *to++ = (from[0] + from[pixel] + from[row] + from[row + pixel] + 2) / 4;
        }
    }
    return half;
}

Bitmap Bitmap::Cut(PixelRect area) const {
    Bitmap part = Blank({area.width, area.height}, format);
    const std::ptrdiff_t pixel = BytesPerPixel(format), row = pixel * area.width;
    for (int y = 0; y < area.height; ++y) {
        // The source steps by the whole picture's width, the copy by its own, so rows are copied
        // one at a time.
        const std::ptrdiff_t from = ((area.y + y) * std::ptrdiff_t{size.width} + area.x) * pixel;
        std::copy_n(bytes.begin() + from, row, part.bytes.begin() + y * row);
    }
    return part;
}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = &bytes[Offset(size, x, y)];
    return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::Set(int x, int y, Color color) {
    std::uint8_t* pixel = &bytes[Offset(size, x, y)];
    // Alpha is clamped first, so that one above 1 cannot brighten the colour. Red 1 at alpha 0.5
    // is stored as about 0.5, and At gives it back like that.
    const Color shown = color.Shaded(Clamp01(color.a));
    for (float channel : {shown.r, shown.g, shown.b, shown.a}) {
        *pixel++ = UnitByte(channel);
    }
}

}  // namespace fivelane::gpu
