#pragma once

#include <functional>
#include <memory>

#include "engine/MemoryUse.h"
#include "engine/gpu/Bitmap.h"
#include "engine/gpu/Handle.h"

namespace fivelane::gpu {

/// `Mipmapped` keeps a picture smooth when it is drawn at under half its size.
enum class Filter { Nearest, Linear, Mipmapped };

struct Sampling {
    Filter filter = Filter::Linear;
    bool repeatU = false, repeatV = false;
};

/// A part of a picture, in fractions of its width and height from its top left corner.
struct PicturePart {
    float left = 0, top = 0, right = 1, bottom = 1;

    bool Holds(const PicturePart& other) const {
        return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
    }
    friend bool operator==(const PicturePart&, const PicturePart&) = default;
};

/// A picture on the device. Texture coordinate (0, 0) is its TOP left corner.
class Texture {
public:
    /// Starts out transparent.
    explicit Texture(PixelSize size, Format format = Format::Rgba, Sampling sampling = {});
    explicit Texture(Bitmap bitmap, Sampling sampling = {});
    /// `paint` makes the `Rgba` picture, of that size, if the texture is ever drawn.
    Texture(PixelSize size, std::function<Bitmap()> paint, Sampling sampling = {});

    /// Null unless `file` is a PNG. Only its size is read now; it is decoded when first drawn, and
    /// then may be kept smaller than `Size` (`Screen::QualitySettings::textureLimit`).
    static std::shared_ptr<Texture> FromPng(const std::filesystem::path& file, Sampling sampling = {});

    PixelSize Size() const { return size; }

    /// Replaces `area` (from the top left) with tightly packed rows. Needs no context: it is sent by `Bind`.
    void Update(PixelRect area, std::span<const std::uint8_t> bytes);

    /// Makes this the texture that a shader's sampler `unit` reads.
    void Bind(int unit = 0) const;

    /// Of a picture read from a file: the frame in which it was last drawn, or -1 when the device holds no
    /// copy of it.
    std::int64_t LastDrawn() const { return handle ? lastDrawn : -1; }
    /// Gives back the device's copy of a picture read from a file. It is read again when next drawn.
    void Unload() const;

    /// Of a picture read from a file: the device holds no more of it than `inView` and a small margin, from
    /// when it is next read. A part not held yet has it read again. Elsewhere the whole is held.
    void KeepOnly(PicturePart inView) const;
    /// What the device holds of the picture, where texture coordinates 0 and 1 now fall.
    const PicturePart& Kept() const { return kept; }

private:
    friend class RenderTarget;

    struct Patch {
        PixelRect area;
        std::vector<std::uint8_t> bytes;
    };

    void Create() const;

    PixelSize size;
    Format format = Format::Rgba;
    Sampling sampling;
    mutable std::function<Bitmap()> paint;
    std::function<Bitmap()> reread;  ///< of a picture read from a file
    mutable std::int64_t lastDrawn = -1;
    mutable std::vector<Patch> patches;
    mutable PicturePart kept;
    mutable Handle handle;
    bool drawnInto = false;        ///< set by `RenderTarget`
    mutable MemoryUse::Held held;  ///< what the device keeps of it
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace fivelane::gpu
