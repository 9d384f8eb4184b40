/*
 * Looks members up by walking the text of their declaration anew on each call. Both directions
 * share one scan and differ only in the test they hand it, so the first match in declaration order
 * wins.
 */
#include "core/framework/NamedEnum.h"

#include "core/util/Strings.h"

namespace fivelane::detail {
namespace {

struct Member {
    std::string_view name;
    // One below zero, so that a first member without a value gets 0: "a, b = 5, c" gives 0, 5 and
    // 6.
    int value = -1;
};

/// The first member of the declaration "a, b = 5, c" that `matches` accepts.
std::optional<Member> Find(std::string_view members, auto matches) {
    Member member;
    while (!members.empty()) {
        const std::string_view declaration = members.substr(0, members.find(','));
        members.remove_prefix(std::min(members.size(), declaration.size() + 1));

        const std::size_t equals = declaration.find('=');
        member.name = Trim(declaration.substr(0, equals));
        member.value = equals == std::string_view::npos ? member.value + 1
                                                        : ParseInt(declaration.substr(equals + 1)).value();
        if (matches(member)) return member;
    }
    return std::nullopt;
}

}  // namespace

std::string_view EnumName(std::string_view members, int value) {
    return Find(members, [&](const Member& member) { return member.value == value; }).value_or(Member{}).name;
}

std::optional<int> EnumValue(std::string_view members, std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    // Text that is no number leaves `number` empty, which equals no member's value, so only the
    // name can match.
    const auto found = Find(
        members, [&](const Member& member) { return member.value == number || member.name == Trim(text); });
    return found ? std::optional(found->value) : std::nullopt;
}

}  // namespace fivelane::detail
