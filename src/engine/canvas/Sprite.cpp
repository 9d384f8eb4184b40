/*
 * Finds the pictures in the art folder, gives each large one a texture of its own and packs the
 * small ones of each folder into shared pages. The library first gathers sizes, then places the
 * small pictures, and only then makes the page textures, whose pixels are painted later by a
 * callback. Find and Get look names up in that library, while Of wraps a given texture without
 * touching it.
 */
#include "engine/canvas/Sprite.h"

#include <map>

#include "engine/Faults.h"
#include "engine/PerLaunch.h"
#include "platform/Assets.h"

namespace fivelane {
namespace {

namespace fs = std::filesystem;

constexpr int PageSide = 2048;
constexpr int LargestPacked = 256;
/// Sprites start on multiples of this and lie as far apart, so that they stay apart in the smaller mipmaps.
constexpr int Gutter = 16;
constexpr gpu::Sampling Smooth{gpu::Filter::Mipmapped};

struct Picture {
    fs::path file;
    gpu::TexturePtr alone;
    glm::ivec2 size{}, corner{};
};

gpu::Bitmap PaintPage(const std::vector<Picture>& pictures, gpu::PixelSize size) {
    constexpr int Depth = gpu::BytesPerPixel(gpu::Format::Rgba);
    gpu::Bitmap page = gpu::Bitmap::Blank(size);
    for (const Picture& picture : pictures) {
        const auto bitmap = gpu::Bitmap::Load(picture.file);
        // The place was reserved for the size found earlier. A file that no longer loads or has
        // another size is skipped, as its rows would not fit, and its place stays transparent.
        if (!bitmap || bitmap->size != picture.alone->Size()) continue;
        for (int y = 0; y < picture.size.y; ++y) {
            std::copy_n(
                bitmap->bytes.begin() + y * picture.size.x * Depth, picture.size.x * Depth,
                page.bytes.begin() + ((picture.corner.y + y) * size.width + picture.corner.x) * Depth);
        }
    }
    return page;
}

/// Knows every sprite's name and size; no picture is decoded until it is drawn.
class Library {
public:
    Library() {
        std::map<fs::path, std::vector<Picture>> smallByFolder;
        std::error_code missing;
        // With an error code, a folder that cannot be opened gives an empty walk instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(root, missing)) {
            const fs::path& file = entry.path();
            const auto texture = gpu::Texture::FromPng(file, Smooth);
            if (!texture) continue;
            const Picture picture{file, texture, {texture->Size().width, texture->Size().height}};
            if (std::max(picture.size.x, picture.size.y) > LargestPacked) {
                Add(picture, texture);
            } else {
                smallByFolder[file.parent_path()].push_back(picture);
            }
        }
        for (auto& [folder, pictures] : smallByFolder) Pack(std::move(pictures));
    }

    // The transparent comparison lets Find search by string_view without building a string.
    std::map<std::string, SpritePtr, std::less<>> byName;

private:
    /// Fills shelves, tallest first.
    void Pack(std::vector<Picture> pictures) {
        // Equal heights are ordered by path, so the layout does not depend on the order in which
        // the folder is listed.
        std::ranges::sort(pictures, {},
                          [](const Picture& each) { return std::pair(-each.size.y, each.file); });
        std::vector<Picture> page;
        glm::ivec2 next(Gutter), used(0);
        for (Picture& picture : pictures) {
            // Adds a gutter and rounds up to the grid: 112 takes 128, exactly 16 of it free, and
            // 113 takes 144.
            const glm::ivec2 room = (picture.size + 2 * Gutter - 1) / Gutter * Gutter;
            // A new shelf starts below everything placed so far. This comes before the test for
            // height, which needs the final row.
            if (next.x + room.x > PageSide) next = {Gutter, used.y};
            if (next.y + room.y > PageSide) {
                // The page holds something by now: a packed picture needs at most 272 each way, so
                // the first one fits an empty page.
                AddPage(std::exchange(page, {}), std::exchange(used, {}));
                next = glm::ivec2(Gutter);
            }
            picture.corner = next;
            page.push_back(picture);
            used = glm::max(used, next + room);
            next.x += room.x;
        }
        AddPage(page, used);
    }

    void AddPage(const std::vector<Picture>& pictures, glm::ivec2 used) {
        const gpu::PixelSize size{used.x, used.y};
        // The callback keeps its own copy of the list, because the caller's is gone by the time it
        // paints.
        const auto texture = std::make_shared<gpu::Texture>(
            size, [=] { return PaintPage(pictures, size); }, Smooth);
        for (const Picture& picture : pictures) Add(picture, texture);
    }

    void Add(const Picture& picture, const gpu::TexturePtr& texture) {
        const Vec2 page(texture->Size().width, texture->Size().height);
        const auto sprite = std::make_shared<Sprite>(Sprite{picture.file.stem(), texture, picture.size,
                                                            Vec2(picture.corner) / page,
                                                            Vec2(picture.corner + picture.size) / page});
        // The path takes its entry even from a bare name, whereas a bare name goes to the first
        // sprite added. With icons/crown and ui/crown both packed, crown means the one in icons,
        // whose folder sorts first.
        byName[picture.file.lexically_relative(root).replace_extension()] = sprite;
        byName.emplace(sprite->name, sprite);
    }

    fs::path root = platform::AssetFolder() / "art";
};

}  // namespace

SpritePtr Sprites::Find(std::string_view name) {
    const auto& byName = PerLaunch<Library>().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

SpritePtr Sprites::Get(std::string_view name) {
    SpritePtr sprite = Find(name);
    // The report puts nothing in the sprite's place: the result is null, as from Find.
    if (!sprite) Faults::Report("Missing sprite " + std::string(name));
    return sprite;
}

SpritePtr Sprites::Of(gpu::TexturePtr texture, std::string name) {
    if (!texture) return nullptr;
    // The size is read before the texture is moved from.
    const Vec2 size(texture->Size().width, texture->Size().height);
    return std::make_shared<Sprite>(Sprite{std::move(name), std::move(texture), size});
}

}  // namespace fivelane
