#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fivelane::drive {

/// A command could not be carried out, or an expectation was not met.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One command a line. Blank lines and lines that begin with "#" are passed over.
struct Script {
    struct Line {
        int number = 0;  ///< From 1.
        std::string text;
    };

    explicit Script(std::string_view text);

    /// The words of the "# options: ..." lines above the first command.
    std::vector<std::string> options;
    std::vector<Line> lines;
};

/// The whole of `text` as a finite number.
std::optional<double> ParseNumber(std::string_view text);

/// The words of a line, taken from the left. Double quotes make one word of several, or of none.
/// Asking for something that is not there is a Failure.
class Words {
public:
    explicit Words(std::string_view line) : rest(line) { SkipBlanks(); }

    bool AtEnd() const { return rest.empty(); }
    std::string Next();
    double Number();
    double NumberOr(double fallback) { return AtEnd() ? fallback : Number(); }
    /// All that is left, blanks and all, without any quotes round it.
    std::string Rest();

private:
    void SkipBlanks();

    std::string_view rest;
};

}  // namespace fivelane::drive
