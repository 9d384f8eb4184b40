#pragma once

// The driver's vocabulary, by subject. A new subject is one more function, called from Driver's constructor.

#include <functional>
#include <optional>

#include "engine/Math.h"

namespace fivelane::drive {

class Driver;

/// Time, the pointer and keyboard, the app's life cycle, screenshots and expectations.
void AddBasicCommands(Driver& driver);
/// The keys that read the game: board, song, balances, language, frame times.
void AddGameState(Driver& driver);
/// `tap`, and the keys that tell what can be seen and touched.
void AddCanvasCommands(Driver& driver);
/// `play` and `crash`, and the keys of the current or last run.
void AddRunCommands(Driver& driver);
/// `song` and `start`.
void AddMenuCommands(Driver& driver);
void AddMonkey(Driver& driver);

/// From now on, a frame fails once the game has stayed in a state that no player should ever meet, such as a
/// car that drives on behind another board.
void WatchForNonsense(Driver& driver);

/// What `tap` does, for any way of finding the point: waits for it to appear and hold still, then taps it.
void TapWhenReachable(Driver& driver, const std::function<std::optional<Vec2>()>& findPoint);

}  // namespace fivelane::drive
