/*
 * Resolves names to sprites and puts them on images. Lookups try the art first and then the
 * per-launch map that AddGroup fills, so art hides an added sprite of the same name. Covers that
 * are not in the art are loaded in the background, and the name kept on the image's object decides
 * whether a result is still wanted. The icon helpers consult the art alone and have their own
 * fallback.
 */
#include "ui/widgets/SpriteManager.h"

#include <unordered_map>

#include "core/util/Strings.h"
#include "engine/Faults.h"
#include "engine/PerLaunch.h"
#include "platform/Log.h"
#include "resources/ResourceManager.h"

namespace fivelane {
namespace {

constexpr std::string_view DefaultSprite = "icons/note";
constexpr std::string_view CoverPlaceholder = "0";
constexpr std::string_view DefaultHead = "icons/user";

struct Groups {
    std::unordered_map<std::string, SpritePtr> byLowerCaseName;
    // Numbers the calls to AddGroup, so that the log can tell which group held an empty sprite.
    int count = 0;
};

/// A list's cell may have moved on to another song by the time a cover arrives.
struct WantedCover : Component {
    std::string name;
};

}  // namespace

SpritePtr SpriteManager::GetSprite(std::string_view name) {
    if (name.empty()) return GetDefaultSprite();
    if (SpritePtr art = Sprites::Find(name)) return art;
    const auto& sprites = PerLaunch<Groups>().byLowerCaseName;
    // Only added sprites are matched regardless of case; the art lookup above gets the name as it
    // was given.
    if (const auto found = sprites.find(ToLowerAscii(name)); found != sprites.end()) return found->second;
    Faults::Report(fmt::format("Missing Sprite : <color=magenta>[{}]</color>", name));
    return GetDefaultSprite();
}

SpritePtr SpriteManager::GetDefaultSprite() { return Sprites::Get(DefaultSprite); }

void SpriteManager::AddGroup(const std::vector<SpritePtr>& sprites) {
    Groups& groups = PerLaunch<Groups>();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (sprites[i]) {
            groups.byLowerCaseName.emplace(ToLowerAscii(sprites[i]->name), sprites[i]);
        } else {
            Log::Error("Empty sprite, i {}, j {}", groups.count, i);
        }
    }
    ++groups.count;
}

void SpriteManager::SetCoverSprite(Image& image, const std::string& cover) {
    if (cover.empty()) return;
    auto& wanted = image.GetObject().GetOrAdd<WantedCover>();
    // Recorded before the early return below, so that an older load is turned away even when the
    // new cover is found at once. If a cell asks for "a" and then "b", the arrival of "a" finds
    // "b" here and is dropped.
    wanted.name = cover;
    image.sprite = Sprites::Find(cover);
    if (image.sprite) return;
    image.sprite = GetSprite(CoverPlaceholder);
    ResourceManager::Instance().LoadTexture(image, cover, [&image, &wanted, cover](SpritePtr loaded) {
        // A load that yields nothing leaves the placeholder showing.
        if (loaded && wanted.name == cover) image.sprite = std::move(loaded);
    });
}

void SpriteManager::SetGray(Image& image) {
    image.desaturated = true;
    image.color.a = 1;
}

Image& ImageUtil::SetImage(std::string_view icon, Image& image) {
    // The fallback goes by path because DefaultHead already contains the "icons/" prefix.
    if (!SetImageWithPath(fmt::format("icons/{}", icon), image).sprite) SetImageWithPath(DefaultHead, image);
    return image;
}

Image& ImageUtil::SetImage(std::string_view icon, Image& image, float width, float height) {
    CanvasRect::Of(image.GetObject()).SetSizeDelta({width, height});
    return SetImage(icon, image);
}

Image& ImageUtil::SetImageWithPath(std::string_view path, Image& image) {
    image.sprite = Sprites::Find(path);
    return image;
}

Image& ImageUtil::SetImageNativeSize(std::string_view icon, Image& image) {
    // The sprite has to be in place first, since the native size is taken from it.
    SetImage(icon, image).SetNativeSize();
    return image;
}

Image& ImageUtil::SetImageNativeSizeWithPath(std::string_view path, Image& image) {
    SetImageWithPath(path, image).SetNativeSize();
    return image;
}

}  // namespace fivelane
