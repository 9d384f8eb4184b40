#pragma once

#include <functional>
#include <map>
#include <ostream>

#include "drive/Script.h"
#include "drive/State.h"
#include "session/Session.h"
#include "session/TempFolder.h"

namespace fivelane::drive {

/// Plays the game from a script. Its commands and state keys are added by the functions in drive/Commands.h.
/// Unless its options say otherwise, the data and music folders are empty temporary ones.
class Driver : public Session {
public:
    /// Takes its arguments from the words, steps the game as it needs to, and throws Failure if it cannot.
    using Command = std::function<void(Words& arguments)>;

    /// What the script prints goes to `output`.
    explicit Driver(std::ostream& output);
    ~Driver();

    void AddCommand(std::string name, Command command) { commands[std::move(name)] = std::move(command); }
    /// `watcher` is called after each frame with the wall time that it took.
    void Watch(std::function<void(double seconds)> watcher) { watchers.push_back(std::move(watcher)); }

    /// Launches, carries out every line and quits. Returns nothing, or else what went wrong first, beginning
    /// with the line's number.
    std::optional<std::string> Run(const Script& script);
    /// One line, for commands that are made of others.
    void Do(std::string_view line);

    /// From fractions of the screen, measured from the top left, to pixels.
    static Vec2 ScreenPoint(double x, double y);

    State state;
    std::ostream& output;
    /// Screenshots with relative paths go here; empty is the working folder.
    std::filesystem::path shots;
    /// The bucket of the channel table that a new player is drawn into; empty leaves it to the draw.
    std::string channel;
    /// Puts a new player into `channel`, as the draw puts a share of them. Called at launch, before the game.
    void PlaceNewPlayer() const;

private:
    void FailOnFault() const;

    TempFolder scratch;
    std::map<std::string, Command, std::less<>> commands;
    std::vector<std::function<void(double)>> watchers;
};

}  // namespace fivelane::drive
