/*
 * Reads a script, sets up a Driver from the script's options and the command line, and runs it.
 * The arguments are parsed twice, since the script has to be found before its own options can be
 * known. Option handlers write straight into the Driver and return false to refuse a value. A
 * script that fails and an exception both end in exit code 1, with the message on stderr.
 */
#include <fmt/core.h>

#include <iostream>
#include <iterator>

#include "app/CommandLine.h"
#include "drive/Driver.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace fivelane::drive {
namespace {

// The handler keeps a reference to `target`, which must outlive the command line. A refused value
// leaves the target as it was.
template <class Whole>
auto WholeNumberInto(std::optional<Whole>& target, double least, double most) {
    return [=, &target](const std::string& text) {
        // -1 stands for text that is no number, so `least` must be 0 or more for it to be refused.
        const double number = ParseNumber(text).value_or(-1);
        if (number < least || number > most || number != std::floor(number)) return false;
        target = static_cast<Whole>(number);
        return true;
    };
}

template <class Text>
auto TextInto(Text& target) {
    // The target is assigned before the check, so an empty text is refused but has already
    // replaced the old value.
    return [&target](const std::string& text) { return !(target = text).empty(); };
}

void AddDriverOptions(CommandLine& commandLine, Driver& driver) {
    platform::Options& options = driver.options;
    commandLine.Add("--seed", "N", "Of the random numbers (1)", WholeNumberInto(options.seed, 0, UINT32_MAX));
    commandLine.Add("--fps", "N", "Frames in a second (60)", WholeNumberInto(options.steppedFps, 1, 1000));
    commandLine.Add(
        "--date", "DATE", "The local time at launch (2027-01-31T09:00)",
        [&](const std::string& text) { return (options.date = platform::ParseLocalDate(text)).has_value(); });
    commandLine.Add("--language", "NAME", "The system's language (English)", TextInto(options.language));
    commandLine.AddFlag("--draw", "Draw every frame", [&] { driver.drawing = App::Drawing::On; });
    commandLine.Add("--record", "FILE.wav", "Record the mix", TextInto(options.record));
    commandLine.Add("--shots", "DIR", "Where screenshots with relative paths go", TextInto(driver.shots));
    commandLine.Add("--channel", "NAME", "The channel a new player is drawn into (by the table's shares)",
                    TextInto(driver.channel));
}

std::string ReadScript(const std::string& name) {
    if (name == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    if (auto text = platform::ReadFile(name)) return std::move(*text);
    throw Failure("cannot read " + name);
}

int Drive(const std::vector<std::string>& arguments) {
    Driver driver(std::cout);
    std::string scriptName;
    CommandLine commandLine("Plays Fivelane from a script, with no display or sound card", driver.options);
    AddDriverOptions(commandLine, driver);
    commandLine.Add("SCRIPT", "FILE", "The commands; - reads standard input", TextInto(scriptName));
    if (const auto status = commandLine.Parse(arguments)) return *status;

    const Script script(ReadScript(scriptName));
    std::vector<std::string> scriptsThenOurs = script.options;
    // Later values overwrite earlier ones, so the arguments go last to win over the script: with
    // --fps 30 in the script and --fps 120 here, the second parse sets 30 and then 120.
    scriptsThenOurs.insert(scriptsThenOurs.end(), arguments.begin(), arguments.end());
    if (const auto status = commandLine.Parse(scriptsThenOurs)) return *status;

    const auto failure = driver.Run(script);
    if (failure) fmt::print(stderr, "{}:{}\n", scriptName, *failure);
    return failure ? 1 : 0;
}

}  // namespace
}  // namespace fivelane::drive

int main(int argc, char** argv) {
    try {
        // Skips the program's name.
        return fivelane::drive::Drive({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "fivelane-drive: {}\n", error.what());
        return 1;
    }
}
