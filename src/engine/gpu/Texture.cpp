/*
 * Holds a picture back as a function or a list of patches until Bind needs it on the device. Bind
 * then has Create run the function, cut the result to the part wanted and upload it, and sends the
 * patches after that. Pictures from files also keep a function that decodes them again, so Unload
 * can drop the GL texture and the next Bind restores it. KeepOnly builds on this to change which
 * part is held. The members this touches are mutable because drawing works on const textures.
 */
#include "engine/gpu/Texture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <tuple>

#include "engine/Screen.h"
#include "engine/Time.h"
#include "platform/Log.h"

namespace fivelane::gpu {
namespace {

GLenum Layout(Format format) { return format == Format::Rgba ? GL_RGBA : GL_RED; }

// Reads just the signature and the header that follows it, where width and height are big-endian:
// the bytes 0, 0, 2, 128 make 640. A file shorter than 24 bytes gives nothing.
std::optional<PixelSize> PngSize(const std::filesystem::path& file) {
    constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
    constexpr int WidthAt = 16, HeightAt = 20, Largest = 16384;
    std::array<char, 24> header{};
    if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size())) return std::nullopt;
    if (std::string_view(header.data(), Signature.size()) != Signature) return std::nullopt;
    const auto bigEndian = [&](int at) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(header[at + i]);
        return value;
    };
    // Compared while still unsigned, so that a huge value cannot turn negative in the cast and
    // pass.
    if (bigEndian(WidthAt) > Largest || bigEndian(HeightAt) > Largest) return std::nullopt;
    return PixelSize{static_cast<int>(bigEndian(WidthAt)), static_cast<int>(bigEndian(HeightAt))};
}

/// Only a picture that would still cover the screen is halved, so the limit saves memory and blurs nothing.
Bitmap WithinTextureLimit(Bitmap bitmap) {
    // Each round halves both sides, unless either would drop below the screen's. On a 1000 x 500
    // screen with a limit of 3, a picture of 5000 x 2500 ends at 1250 x 625 after two rounds.
    for (int left = Screen::Quality().textureLimit; left > 0; --left) {
        if (bitmap.size.width < 2 * Screen::Width() || bitmap.size.height < 2 * Screen::Height()) break;
        bitmap = bitmap.Halved();
    }
    return bitmap;
}

}  // namespace

Texture::Texture(PixelSize size, Format format, Sampling sampling)
    : size(size), format(format), sampling(sampling) {}

Texture::Texture(Bitmap bitmap, Sampling sampling) : Texture(bitmap.size, bitmap.format, sampling) {
    // Hands the pixels over instead of copying them, so it can run only once; Create takes the
    // function away as it calls it.
    paint = [bitmap = std::move(bitmap)]() mutable { return std::move(bitmap); };
}

Texture::Texture(PixelSize size, std::function<Bitmap()> paint, Sampling sampling)
    : size(size), sampling(sampling), paint(std::move(paint)) {}

TexturePtr Texture::FromPng(const std::filesystem::path& file, Sampling sampling) {
    const auto size = PngSize(file);
    if (!size) return nullptr;
    const auto decode = [file, size = *size] {
        // The file is opened again long after its header was read, so its size is checked once
        // more. A blank picture of the promised size stands in for one that fails.
        if (auto bitmap = Bitmap::Load(file); bitmap && bitmap->size == size)
            return WithinTextureLimit(std::move(*bitmap));
        Log::Warning("The picture {} is damaged", file.string());
        return Bitmap::Blank(size);
    };
    auto texture = std::make_shared<Texture>(*size, decode, sampling);
    texture->reread = decode;
    return texture;
}

void Texture::Update(PixelRect area, std::span<const std::uint8_t> bytes) {
    // A patch over the whole picture hides the earlier ones, so they are dropped. The others are
    // sent in the order they came, and later ones win where they overlap.
    if (area == PixelRect{0, 0, size.width, size.height}) patches.clear();
    patches.push_back({area, {bytes.begin(), bytes.end()}});
}

void Texture::Unload() const {
    // Without a file to read again the contents would be lost, so other textures ignore the call.
    if (!reread || !handle) return;
    handle = {};
    held = {};
    paint = reread;
}

void Texture::KeepOnly(PicturePart inView) const {
    if (!reread || size.width <= 0 || size.height <= 0) return;
    // Outwards to whole steps of the file's pixels, and a step more, so that the sides of what is seen are
    // smoothed with their true neighbours at every size the picture may be kept at.
    constexpr int Step = 16;
    // For 0.25 to 0.5 of 1000 pixels, the first side goes from 250 down to 240 and a step more to
    // 224, the last from 500 up to 512 and then 528. The result is 0.224 to 0.528, and the
    // picture's own edges are the limit.
    const auto outward = [](float from, float to, int pixels) {
        const int first = std::max(0, static_cast<int>(std::floor(from * pixels / Step)) - 1) * Step;
        const int last = std::min(pixels, (static_cast<int>(std::ceil(to * pixels / Step)) + 1) * Step);
        return std::pair(static_cast<float>(first) / pixels, static_cast<float>(last) / pixels);
    };
    PicturePart wanted;
    std::tie(wanted.left, wanted.right) = outward(inView.left, inView.right, size.width);
    std::tie(wanted.top, wanted.bottom) = outward(inView.top, inView.bottom, size.height);
    if (handle) {
        if (kept.Holds(wanted)) return;
        // Joined with what is held already, so that two views of different parts do not have the
        // file read again at every turn.
        wanted = {std::min(kept.left, wanted.left), std::min(kept.top, wanted.top),
                  std::max(kept.right, wanted.right), std::max(kept.bottom, wanted.bottom)};
        Unload();
    }
    kept = wanted;
}

void Texture::Bind(int unit) const {
    lastDrawn = Time::Frame();
    glActiveTexture(GL_TEXTURE0 + unit);
    if (handle && patches.empty()) return glBindTexture(GL_TEXTURE_2D, handle.Id());

    // Rows are tightly packed, while GL expects each to start at a multiple of 4 bytes: a red row
    // of 3 pixels would be read as 4 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Storage has to exist before patches can be written into it.
    if (!handle) Create();
    glBindTexture(GL_TEXTURE_2D, handle.Id());
    for (const auto& [area, bytes] : std::exchange(patches, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, Layout(format),
                        GL_UNSIGNED_BYTE, bytes.data());
    }
    // Mipmaps are made from the full-size level, so this waits until all patches are in.
    if (sampling.filter == Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Create() const {
    // Emptying the function also frees the pixels it may hold, which would otherwise stay in
    // memory beside the device's copy.
    Bitmap bitmap = paint ? std::exchange(paint, {})() : Bitmap::Blank(size, format);
    if (kept != PicturePart{}) {
        const auto at = [](float fraction, int pixels) {
            return static_cast<int>(std::lround(fraction * pixels));
        };
        // Fractions fit the picture at whatever size it was decoded: 0.224 is pixel 224 of 1000,
        // or 112 of 500 once halved. Rounding keeps a float just under 112 from becoming 111.
        const int left = at(kept.left, bitmap.size.width), top = at(kept.top, bitmap.size.height);
        bitmap = bitmap.Cut(
            {left, top, at(kept.right, bitmap.size.width) - left, at(kept.bottom, bitmap.size.height) - top});
    }
    handle = Handle::Make(Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, handle.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, format == Format::Rgba ? GL_RGBA8 : GL_R8, bitmap.size.width,
                 bitmap.size.height, 0, Layout(format), GL_UNSIGNED_BYTE, bitmap.bytes.data());

    const GLint enlarge = sampling.filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    // GL's default for shrinking reads mipmaps, and a texture without them would be incomplete, so
    // this is set for every filter.
    const GLint shrink = sampling.filter == Filter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : enlarge;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrink);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, sampling.repeatU ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, sampling.repeatV ? GL_REPEAT : GL_CLAMP_TO_EDGE);

    // A chain of mipmaps adds a third.
    const bool mipmapped = sampling.filter == Filter::Mipmapped;
    std::int64_t bytes = std::int64_t{bitmap.size.width} * bitmap.size.height * BytesPerPixel(format);
    bytes += mipmapped ? bytes / 3 : 0;
    held = {fmt::format("{} {} x {} {}{}", drawnInto ? "render target" : "texture", bitmap.size.width,
                        bitmap.size.height, format == Format::Rgba ? "rgba" : "red",
                        mipmapped ? " mipmapped" : ""),
            bytes};
}

}  // namespace fivelane::gpu
