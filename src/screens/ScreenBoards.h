#pragma once

namespace fivelane {

/// Installs the `RunBoards` through which a run reaches the boards. The home scene must be loaded by the
/// time a run asks anything of it.
void InstallScreenBoards();

}  // namespace fivelane
