#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fivelane::platform {

/// One named value of an event.
struct EventProperty {
    using Value = std::variant<bool, int, std::int64_t, float, double, std::string>;

    EventProperty(std::string name, Value value) : name(std::move(name)), value(std::move(value)) {}
    template <std::same_as<std::string_view> View>
    EventProperty(std::string name, View text) : EventProperty(std::move(name), std::string(text)) {}

    std::string name;
    Value value;
};

/// In the order they are sent.
using Properties = std::vector<EventProperty>;

/// As one JSON object. Ill-formed text is replaced, never refused.
std::string ToJson(const Properties& properties);

}  // namespace fivelane::platform
