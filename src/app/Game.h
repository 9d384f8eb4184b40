#pragma once

namespace fivelane {

/// Registers the game's scenes and templates with the App that has just been made, and opens the first scene.
/// The game, the driver and the tests all start here.
void StartGame();

}  // namespace fivelane
