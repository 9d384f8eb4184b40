#pragma once

// The driver's vocabulary, by subject. A new subject is one more function, called from Driver's constructor.

namespace fivelane::drive {

class Driver;

/// Time, the pointer and keyboard, the app's life cycle, screenshots and expectations.
void AddBasicCommands(Driver& driver);
/// The keys that read the game: board, song, balances, language, frame times.
void AddGameState(Driver& driver);

}  // namespace fivelane::drive
