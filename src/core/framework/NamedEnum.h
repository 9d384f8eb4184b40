#pragma once

// Enumerations whose member names are data: storage keys, message types, analytics values.

#include <optional>
#include <string_view>

/// Declares `enum class Name { ... }` such that `NameOf` and `ParseEnum` know its members.
/// A member's value, where one is given, must be a plain decimal number.
#define FIVELANE_NAMED_ENUM(Name, ...)                                    \
    enum class Name { __VA_ARGS__ };                                      \
    constexpr std::string_view EnumMembers(Name) { return #__VA_ARGS__; } \
    constexpr std::string_view EnumTypeName(Name) { return #Name; }

namespace fivelane {

namespace detail {
std::string_view EnumName(std::string_view members, int value);
std::optional<int> EnumValue(std::string_view members, std::string_view text);
}  // namespace detail

template <class E>
concept NamedEnum = requires(E value) {
    EnumMembers(value);
};

/// The member's name as it is written in the code; empty for a value that is no member.
template <NamedEnum E>
std::string_view NameOf(E value) {
    return detail::EnumName(EnumMembers(value), static_cast<int>(value));
}

/// The member with that exact name or that number. Surrounding blanks are allowed.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    const auto value = detail::EnumValue(EnumMembers(E{}), text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace fivelane
