#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fivelane::platform {

/// One named value of an event.
struct Property {
    using Value = std::variant<bool, int, std::int64_t, float, double, std::string>;

    Property(std::string name, Value value) : name(std::move(name)), value(std::move(value)) {}
    template <std::same_as<std::string_view> View>
    Property(std::string name, View text) : Property(std::move(name), std::string(text)) {}

    std::string name;
    Value value;
};

/// In the order they are sent.
using Properties = std::vector<Property>;

/// As one JSON object. Ill-formed text is replaced, never refused.
std::string ToJson(const Properties& properties);

}  // namespace fivelane::platform
