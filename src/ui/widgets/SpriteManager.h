#pragma once

// Pictures by name. The art under content/art is looked at first, then pictures made while the game runs.

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/Image.h"

namespace fivelane {

namespace SpriteManager {

/// An empty name gives the default sprite. So does an unknown one, which is a fault.
SpritePtr GetSprite(std::string_view name);
SpritePtr GetDefaultSprite();

/// Makes sprites, such as rendered portraits, known by their own names in any case. The first of a name wins.
void AddGroup(const std::vector<SpritePtr>& sprites);

/// Shows a song's cover: the placeholder "0" until it has loaded. Only the latest call on an image counts.
void SetCoverSprite(Image& image, const std::string& cover);

void SetGray(Image& image);

}  // namespace SpriteManager

/// Icons by name. Each function returns the image it was given.
namespace ImageUtil {

/// An unknown name gives the default head.
Image& SetImage(std::string_view icon, Image& image);
Image& SetImage(std::string_view icon, Image& image, float width, float height);
/// `path` is under content/art; an unknown one leaves no sprite.
Image& SetImageWithPath(std::string_view path, Image& image);
Image& SetImageNativeSize(std::string_view icon, Image& image);
Image& SetImageNativeSizeWithPath(std::string_view path, Image& image);

}  // namespace ImageUtil
}  // namespace fivelane
