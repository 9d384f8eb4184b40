/*
 * Keeps a list of named readers and turns what they return into JSON or into the answer to a
 * comparison. Nothing is cached: Read and Json call the readers each time, so whatever a reader
 * refers to must outlive the State. Numbers pass through the same rounding on both paths, so a
 * value copied from the JSON into a script compares as equal.
 */
#include "drive/State.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/Script.h"

namespace fivelane::drive {
namespace {

/// Numbers are shown, and so compared, to this many parts in one: a float's 0.9 is a script's 0.9.
constexpr double Precision = 1e4;

// 0.9f widens to about 0.89999998; times 1e4 that rounds to 9000, and dividing gives the double
// 0.9.
double Rounded(double number) { return std::round(number * Precision) / Precision; }

// Holds has dealt with numbers before this, so what is not a string here must be a list; std::get
// would throw on a double.
bool Equals(const StateValue& value, const std::string& wanted) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text == wanted;
    return std::ranges::count(std::get<std::vector<std::string>>(value), wanted) > 0;
}

bool Compare(double value, Relation relation, double wanted) {
    switch (relation) {
        case Relation::Equal: return value == wanted;
        case Relation::NotEqual: return value != wanted;
        case Relation::Less: return value < wanted;
        case Relation::AtMost: return value <= wanted;
        case Relation::Greater: return value > wanted;
        case Relation::AtLeast: return value >= wanted;
    }
    return false;
}

}  // namespace

std::string ToJson(const StateValue& value) {
    if (const auto* number = std::get_if<double>(&value)) return fmt::format("{}", Rounded(*number));
    const auto json = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Holds(const StateValue& value, Relation relation, const std::string& wanted) {
    if (const auto* number = std::get_if<double>(&value)) {
        return Compare(Rounded(*number), relation, Rounded(Words(wanted).Number()));
    }
    if (relation != Relation::Equal && relation != Relation::NotEqual)
        throw Failure("only numbers have an order");
    // NotEqual is the plain opposite of Equal, so for a list it means that no member matches: {a,
    // b} is not equal to c, but fails for a.
    return Equals(value, wanted) == (relation == Relation::Equal);
}

void State::Add(std::string key, std::function<StateValue()> read) {
    keys.emplace_back(std::move(key), std::move(read));
}

StateValue State::Read(std::string_view key) const {
    for (const auto& [name, read] : keys) {
        if (name == key) return read();
    }
    throw Failure(fmt::format("the state has no key \"{}\"", key));
}

std::string State::Json() const {
    std::vector<std::string> members;
    // Keys go in unescaped, so a key must hold no quote or backslash.
    for (const auto& [name, read] : keys) members.push_back(fmt::format("\"{}\":{}", name, ToJson(read())));
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

}  // namespace fivelane::drive
