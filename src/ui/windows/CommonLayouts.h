#pragma once

namespace fivelane {

/// Lays out the toast and the boards of CommonBoards.h on the UI root.
void AddCommonBoards();

}  // namespace fivelane
