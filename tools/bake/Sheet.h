#pragma once

// The text form of scores, styles and sounds: lines of "key value", grouped under "[name]" headings.

#include "bake/Files.h"

namespace fivelane::bake {

struct Sheet {
    struct Line {
        std::string key;
        std::string value;
    };

    std::string name;
    std::vector<Line> lines;    ///< In file order; a key may repeat.
    std::vector<Sheet> blocks;  ///< One for each heading, in file order.

    static Sheet Parse(std::string_view text);

    bool Has(std::string_view key) const;
    /// The values of every line with this key, joined by `joint`. Throws if there is none.
    std::string Text(std::string_view key, std::string_view joint = " ") const;
    /// The words of the value; none if the key is missing.
    std::vector<std::string> Words(std::string_view key) const;
    double Number(std::string_view key) const;
    double Number(std::string_view key, double fallback) const;
    const Sheet& Block(std::string_view blockName) const;
};

/// Throws unless the whole of `text` is a number, which may have a sign.
double ParseNumber(std::string_view text);

/// The value that `choices`, a list of (name, value) pairs, gives for `name`. The error lists the names.
template <class Choices>
auto Choose(std::string_view name, const Choices& choices) {
    std::string known;
    for (const auto& [choice, value] : choices) {
        if (choice == name) return value;
        known += fmt::format(" '{}'", choice);
    }
    throw BakeError("'{}' is not one of{}", name, known);
}

template <class Value>
using Choice = std::pair<std::string_view, Value>;

}  // namespace fivelane::bake
