/*
 * Turns command-line arguments into fields of the caller's options through CLI11. Each option with
 * a value carries a callback that stores it and says whether it is good; the constructor adds the
 * shared ones, and a program adds its own before it calls Parse. The callbacks keep references to
 * the options, which must therefore outlive every parse.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>

namespace fivelane {
namespace {

std::optional<platform::Size> ParseSize(const std::string& text) {
    constexpr int Smallest = 16;
    constexpr int Largest = 8192;
    platform::Size size;
    char extra = 0;
    // The trailing %c matches only when something follows the height: "540x960" fills two fields
    // and goes on to the range check, "540x960p" fills three and is refused. Five characters at
    // most keep each number within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &extra) != 2) return std::nullopt;
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    return shorter >= Smallest && longer <= Largest ? std::optional(size) : std::nullopt;
}

auto PathInto(std::filesystem::path& path) {
    return [&path](const std::string& text) { return !(path = text).empty(); };
}

}  // namespace

struct CommandLine::Parser : CLI::App {
    using CLI::App::App;
};

CommandLine::CommandLine(std::string description, platform::Options& options)
    : parser(std::make_unique<Parser>(std::move(description))) {
    // Options copy these defaults when they are added, so this has to come first. With it, a
    // repeated option takes its last value instead of being an error.
    parser->option_defaults()->take_last();
    Add("--data", "DIR", "Where saves, the cache and the log go", PathInto(options.data));
    Add("--music", "DIR", "Where your own audio files are", PathInto(options.music));
    Add("--settings", "FILE", "JSON that overrides the built-in settings key by key",
        PathInto(options.settings));
    Add("--size", "WxH", "The screen in pixels, such as 540x960",
        [&options](const std::string& text) { return (options.size = ParseSize(text)).has_value(); });
    Add("--platform", "android|ios", "Whose rules apply where phones differ",
        [&options](const std::string& name) {
            options.os = name == "ios" ? platform::Os::Ios : platform::Os::Android;
            return name == "ios" || name == "android";
        });
    AddFlag("--verbose", "Log to the terminal too", [&options] { options.verbose = true; });
}

// Defined here because destroying the unique_ptr needs the complete Parser, which the header only
// declares.
CommandLine::~CommandLine() = default;

void CommandLine::Add(std::string name, std::string valueName, std::string help,
                      std::function<bool(const std::string&)> take) {
    const bool positional = !name.starts_with('-');
    const auto takeOne = [take = std::move(take)](const CLI::results_t& values) {
        return take(values.back());
    };
    parser->add_option(std::move(name), takeOne, std::move(help))
        ->type_name(std::move(valueName))
        ->required(positional);
}

void CommandLine::AddFlag(std::string name, std::string help, std::function<void()> take) {
    parser->add_flag_callback(std::move(name), std::move(take), std::move(help));
}

std::optional<int> CommandLine::Parse(std::vector<std::string> arguments) {
    constexpr int BadUsage = 2;
    std::ranges::reverse(arguments);  // The parser takes them from the back.
    try {
        parser->parse(arguments);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with exit code 0; every other code
        // becomes 2.
        return parser->exit(error) == 0 ? 0 : BadUsage;
    }
}

}  // namespace fivelane
