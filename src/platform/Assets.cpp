#include "platform/Assets.h"

#include <SDL.h>

#include <memory>

namespace fivelane::platform {

std::filesystem::path AssetFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    return std::filesystem::path(base ? base.get() : ".") / "assets";
}

}  // namespace fivelane::platform
