#pragma once

#include <string>

namespace fivelane {

class IWindow;

/// A page with nothing on it but its title, its icon and the way back.
void LayOutShellBoard(IWindow& board, std::string titleKey, std::string icon);

/// Lays out the toast and the boards of CommonBoards.h on the UI root.
void AddCommonBoards();

}  // namespace fivelane
