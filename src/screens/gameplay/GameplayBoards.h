#pragma once

namespace fivelane {

/// Adds the boards of a run (gameplay, pause, continue and revive) and installs the `RunHud`.
void AddGameplayBoards();

}  // namespace fivelane
