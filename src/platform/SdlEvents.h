#pragma once

#include <SDL.h>

#include "platform/InputEvent.h"

namespace fivelane::platform {

/// The event in the game's terms, or nothing if the game has no use for it. Private to Display, which still
/// has to turn the position from window points into screen pixels.
std::optional<InputEvent> Translate(const SDL_Event& event);

}  // namespace fivelane::platform
