#pragma once

// What can be typed into the GM panel. The words are in the settings, under "devTools.commands".

#include <string_view>

namespace fivelane {

class BackDoorManager;

namespace GmCommands {

enum class Outcome {
    Done,
    Ignored,   ///< no command's word is in the text, or the command lets a bad value pass
    BadValue,  ///< nothing changed, and the text is worth correcting
};

/// Runs the first command whose word is in `text`. Its value is the text without the word.
Outcome Run(std::string_view text, BackDoorManager& panel);

/// False, with nothing changed, when the balance would overflow.
bool AddDiamonds(int amount);

}  // namespace GmCommands
}  // namespace fivelane
