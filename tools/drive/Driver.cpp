/*
 * Carries out a script: launches the game, passes each line to the command it names, then quits,
 * stopping at the first exception. The constructor sets Session's launch and frame callbacks and
 * has the other subjects add their commands and state keys. Faults are looked for after the
 * launch, each frame, each line and the quit.
 */
#include "drive/Driver.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "drive/Commands.h"
#include "engine/CurrentPlatform.h"
#include "engine/Screen.h"

namespace fivelane::drive {

Driver::Driver(std::ostream& output) : output(output) {
    options.data = scratch / "data";
    options.music = scratch / "music";
    onLaunch = [this] {
        PlaceNewPlayer();
        StartGame();
    };
    onFrame = [this](double seconds) {
        // Watchers come before the fault check, so if one throws, its complaint is reported rather
        // than a fault from the same frame.
        for (const auto& watcher : watchers) watcher(seconds);
        FailOnFault();
    };
    AddGameState(*this);
    AddBasicCommands(*this);
    AddCanvasCommands(*this);
    AddRunCommands(*this);
    AddMenuCommands(*this);
    AddMonkey(*this);
}

// Quits while the members that the callbacks use still exist; by the time Session's destructor
// runs, they are gone.
Driver::~Driver() { Quit(); }

void Driver::PlaceNewPlayer() const {
    platform::Preferences& saved = CurrentPlatform().preferences;
    // A player who already has a channel keeps it, so a relaunch does not draw again.
    if (channel.empty() || !saved.GetString("OtherChannel").empty()) return;
    saved.SetString("OtherChannel", channel);
    // Drawn under this version, so a changed table keeps the player in a bucket that takes old players.
    saved.SetString("CurrentApplicationVersion", CurrentPlatform().device.appVersion);
}

std::optional<std::string> Driver::Run(const Script& script) {
    // Kept up to date before each step, so that the handler below can tell where the exception
    // came from.
    std::string place = "0: at launch";
    try {
        Launch();
        FailOnFault();
        for (const Script::Line& line : script.lines) {
            place = fmt::format("{}: {}", line.number, line.text);
            Do(line.text);
            FailOnFault();
        }
        place += ": on quitting";
        Quit();
        FailOnFault();
        return std::nullopt;
    } catch (const std::exception& error) {
        return fmt::format("{}: {} (board {})", place, error.what(),
                           IsRunning() ? std::get<std::string>(state.Read("board")) : "none");
    }
}

void Driver::Do(std::string_view line) {
    Words words(line);
    const std::string name = words.Next();
    const auto command = commands.find(name);
    if (command == commands.end()) throw Failure(fmt::format("there is no command \"{}\"", name));
    command->second(words);
    // Checked only after the command has run, so its effects have already happened when the line
    // fails.
    if (!words.AtEnd()) throw Failure(fmt::format("\"{}\" is too much", words.Rest()));
}

// Flips y, as pixels count from the bottom: on a screen of 1000 by 2000, (0.25, 0.1) becomes (250,
// 1800).
Vec2 Driver::ScreenPoint(double x, double y) { return Vec2(x, 1 - y) * Screen::Size(); }

void Driver::FailOnFault() const {
    if (FaultCount() > 0) throw Failure("fault: " + LastFault());
}

}  // namespace fivelane::drive
