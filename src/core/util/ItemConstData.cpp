/*
 * Looks up car colours in a fixed table, holds the state of the current launch, and builds storage
 * keys. The three lookups by id share one search with a fallback entry, so an unknown id still
 * yields usable texts.
 */
#include "core/util/ItemConstData.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/util/GameUtility.h"
#include "core/util/Strings.h"
#include "engine/PerLaunch.h"

namespace fivelane::ItemConstData {
namespace {

struct CarColor {
    const char *id, *trail, *name, *nitro;
};

constexpr CarColor CarColors[] = {
    {"1", "#2FFF72", "green", "#00FF29"},  {"2", "#FF1FEC", "violet", "#FF00E2"},
    {"3", "#26BFFF", "blue", "#005EFF"},   {"4", "#FF2828", "red", "#FF003E"},
    {"5", "#FDCB20", "yellow", "#FFDE00"}, {"6", "#5300FF", "bluepurple", "#5300FF"},
    {"7", "#0050FF", "black", "#8BE7FD"},
};
// Grey trail, with the name and nitro colour of id "1".
constexpr CarColor UnknownColor{"", "#ABABAB", "green", "#00FF29"};

const CarColor& FindColor(std::string_view id) {
    // Compares whole texts, so "01" does not find "1". The result refers to a constant and stays
    // valid.
    const auto found = std::ranges::find_if(CarColors, [&](const CarColor& color) { return color.id == id; });
    return found == std::end(CarColors) ? UnknownColor : *found;
}

}  // namespace

LaunchState& State() { return PerLaunch<LaunchState>(); }

std::string GetColor16(std::string_view id) { return FindColor(id).trail; }
std::string GetColorName(std::string_view id) { return FindColor(id).name; }
std::string GetColorOverLifetimeColor(std::string_view id) { return FindColor(id).nitro; }

Color GetLeftColor(std::string_view color16) { return GameUtility::HexToColor(color16); }

std::vector<std::string> StringToArray(std::string_view list) { return SplitToStrings(list, ','); }

std::string GetColorLockPath(int carId, int index, IsUnlockOrLockNum type) {
    // Car 3, index 0 and `isUnLock` give "3_0_isUnLock". The member's name is part of the key, so
    // renaming it would orphan values saved under the old one.
    return fmt::format("{}_{}_{}", carId, index, NameOf(type));
}

}  // namespace fivelane::ItemConstData
