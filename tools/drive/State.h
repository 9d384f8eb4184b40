#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fivelane::drive {

using StateValue = std::variant<double, std::string, std::vector<std::string>>;

std::string ToJson(const StateValue& value);

enum class Relation { Equal, NotEqual, Less, AtMost, Greater, AtLeast };

/// Whether `value` stands in that relation to what a script wrote. A list is "equal" to each of its members.
/// Ordering anything but numbers is a Failure.
bool Holds(const StateValue& value, Relation relation, const std::string& wanted);

/// What a script can see of the game, by key.
class State {
public:
    /// `read` must change nothing: a run is the same whether or not it is looked at.
    void Add(std::string key, std::function<StateValue()> read);

    /// An unknown key is a Failure.
    StateValue Read(std::string_view key) const;
    /// Every key, as one line of JSON.
    std::string Json() const;

private:
    std::vector<std::pair<std::string, std::function<StateValue()>>> keys;
};

}  // namespace fivelane::drive
