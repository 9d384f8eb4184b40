#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/Color.h"

namespace fivelane::gpu {

/// `Rgba` has premultiplied alpha. `Red` is one byte a pixel, which a shader reads as `.r`.
enum class Format { Rgba, Red };

constexpr int BytesPerPixel(Format format) { return format == Format::Rgba ? 4 : 1; }

struct PixelSize {
    int width = 0, height = 0;
    friend bool operator==(PixelSize, PixelSize) = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(PixelRect, PixelRect) = default;
};

/// A picture in memory: tightly packed rows, the top one first. Any thread may use it.
struct Bitmap {
    PixelSize size;
    Format format = Format::Rgba;
    std::vector<std::uint8_t> bytes;

    /// All zeros, which is transparent.
    static Bitmap Blank(PixelSize size, Format format = Format::Rgba);
    /// From a PNG or JPEG. Empty if it cannot be read.
    static std::optional<Bitmap> Load(const std::filesystem::path& file);
    static std::optional<Bitmap> Decode(std::span<const std::byte> file);

    /// Half as wide and high, each pixel the mean of four.
    Bitmap Halved() const;
    /// The pixels of `area`, which lies within the picture.
    Bitmap Cut(PixelRect area) const;

    /// The pixel as stored, counted from the top left. For `Rgba` only.
    Color At(int x, int y) const;
    /// Stores `color`, premultiplying it. For `Rgba` only.
    void Set(int x, int y, Color color);
};

}  // namespace fivelane::gpu
