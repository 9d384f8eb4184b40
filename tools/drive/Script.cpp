/*
 * Splits script text into leading options and numbered commands, and a command into words and
 * numbers. The constructor trims and sorts the lines; a Words then walks one line from the left,
 * each read taking its result off the front of a view. The view owns nothing, so the line must
 * outlive it, but the words handed out are copies.
 */
#include "drive/Script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

namespace fivelane::drive {
namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr std::string_view OptionsMark = "# options:";

}  // namespace

Script::Script(std::string_view text) {
    std::istringstream stream{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        // On a line of blanks alone the search gives npos, and npos + 1 wraps to 0, so the first
        // erase empties it.
        line.erase(line.find_last_not_of(Blanks) + 1).erase(0, line.find_first_not_of(Blanks));
        if (line.starts_with(OptionsMark) && lines.empty()) {
            Words words(std::string_view(line).substr(OptionsMark.size()));
            while (!words.AtEnd()) options.push_back(words.Next());
        } else if (!line.empty() && !line.starts_with('#')) {
            lines.push_back({number, line});
        }
    }
}

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that does not fit, so the end check refuses "12x".
    // "inf" and "nan" do parse, and isfinite refuses them.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Leaves rest empty or starting with a word, which is what lets AtEnd test for emptiness alone.
void Words::SkipBlanks() { rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(Blanks))); }

std::string Words::Next() {
    if (AtEnd()) throw Failure("an argument is missing");
    const bool quoted = rest.front() == '"';
    if (quoted) rest.remove_prefix(1);
    const std::size_t end = rest.find_first_of(quoted ? "\"" : Blanks);
    if (quoted && end == std::string_view::npos) throw Failure("a quote is not closed");
    std::string word(rest.substr(0, end));
    // The closing quote goes too: "a b" c gives a b and leaves c.
    rest.remove_prefix(word.size() + (quoted ? 1 : 0));
    SkipBlanks();
    return word;
}

double Words::Number() {
    const std::string word = Next();
    if (const auto number = ParseNumber(word)) return *number;
    throw Failure(fmt::format("\"{}\" is not a number", word));
}

std::string Words::Rest() {
    if (AtEnd()) throw Failure("an argument is missing");
    const std::string_view all = std::exchange(rest, {});
    const bool quoted = all.size() >= 2 && all.front() == '"' && all.back() == '"';
    return std::string(quoted ? all.substr(1, all.size() - 2) : all);
}

}  // namespace fivelane::drive
