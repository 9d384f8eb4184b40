/*
 * Finds the asset folder from where the program lies, or from the working directory if SDL cannot
 * tell.
 */
#include "platform/Assets.h"

#include <SDL.h>

#include <memory>

namespace fivelane::platform {

std::filesystem::path AssetFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path programs = base ? base.get() : ".";
    const auto installed = (programs / "../share/fivelane/assets").lexically_normal();
    // With neither folder there, the answer is still the one beside the program.
    return !exists(programs / "assets") && exists(installed) ? installed : programs / "assets";
}

}  // namespace fivelane::platform
