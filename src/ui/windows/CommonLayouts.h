#pragma once

#include <string>

#include "engine/Color.h"

namespace fivelane {

class IWindow;

/// A page with nothing on it but its title, its icon and the way back.
void LayOutShellBoard(IWindow& board, std::string titleKey, std::string icon, Color tint);

/// Lays out the toast and the boards of CommonBoards.h on the UI root.
void AddCommonBoards();

}  // namespace fivelane
