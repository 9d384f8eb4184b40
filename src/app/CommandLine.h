#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Options.h"

namespace fivelane {

/// The options that the game and the driver share, and any that a program adds.
class CommandLine {
public:
    /// Parsing writes to `options`.
    CommandLine(std::string description, platform::Options& options);
    ~CommandLine();

    /// `name` is like "--seed"; one without dashes is a required positional argument.
    /// `take` returns whether the value is a good one.
    void Add(std::string name, std::string valueName, std::string help,
             std::function<bool(const std::string&)> take);
    void AddFlag(std::string name, std::string help, std::function<void()> take);

    /// The exit status, if the program should end now, having printed the help or a complaint.
    /// A later call overrides only what it names.
    std::optional<int> Parse(std::vector<std::string> arguments);

private:
    struct Parser;
    std::unique_ptr<Parser> parser;
};

}  // namespace fivelane
