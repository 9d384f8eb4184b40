#pragma once

// Pictures for the canvas. Every SVG under content/art is a sprite, known by its path without the extension
// ("icons/crown") and by its bare name ("crown"). The small ones of a folder share a texture.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/gpu/Texture.h"

namespace fivelane {

struct Sprite {
    std::string name;
    gpu::TexturePtr texture;
    Vec2 size{};  ///< in pixels, which is also its native size in canvas units
    Vec2 uvTopLeft{0, 0}, uvBottomRight{1, 1};
};

using SpritePtr = std::shared_ptr<const Sprite>;

namespace Sprites {

/// Null when there is none of that name.
SpritePtr Find(std::string_view name);
/// As `Find`, but a missing one is a fault.
SpritePtr Get(std::string_view name);
/// The whole of a loaded picture or a render target. Null for a null texture.
SpritePtr Of(gpu::TexturePtr texture, std::string name = {});

}  // namespace Sprites
}  // namespace fivelane
