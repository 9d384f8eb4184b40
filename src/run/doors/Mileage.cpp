/*
 * Works out mileage, labels, end-road progress and colour choices from the arguments alone, with
 * no state kept between calls. A door's code becomes an operation, which then decides both the sum
 * in ChangedMileage and the sign in DoorText.
 */
#include "run/doors/Mileage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/tables/ItemCodes.h"

namespace fivelane {
namespace {

constexpr int Thousand = 1000;

const char* SignOf(MileOperation operation) {
    switch (operation) {
        case MileOperation::Add: return "+";
        case MileOperation::Subtract: return "-";
        case MileOperation::Multiply: return "×";
        case MileOperation::Divide: return "÷";
    }
    return "";
}

}  // namespace

MileOperation OperationOfDoor(int code) {
    switch (code) {
        case item::MinusDoor: return MileOperation::Subtract;
        case item::TimesDoor: return MileOperation::Multiply;
        case item::DivideDoor: return MileOperation::Divide;
        default: return MileOperation::Add;
    }
}

float ChangedMileage(float mileage, MileOperation operation, int amount) {
    const auto by = static_cast<float>(amount);
    switch (operation) {
        case MileOperation::Add: mileage += by; break;
        case MileOperation::Subtract: mileage -= by; break;
        case MileOperation::Multiply: mileage *= by; break;
        case MileOperation::Divide: mileage /= amount == 0 ? 1 : by; break;
    }
    // NaN fails the comparison too, so it ends as 0 like a negative result, and infinity is cut to
    // the largest float. 100 minus 150 gives 0.
    return mileage > 0 ? std::min(mileage, std::numeric_limits<float>::max()) : 0;
}

std::string MileageText(float mileage) {
    if (mileage < Thousand) return fmt::format("{:.7g}", mileage);
    // Rounding comes before formatting, so that a half goes up: 1250 becomes 12.5, then 13, then
    // 1.3k, where formatting 1.25 directly would give 1.2k.
    return fmt::format("{:.1f}k", std::round(mileage / 100) / 10);
}

std::string DoorText(MileOperation operation, int amount, bool moneyChannel) {
    const std::string number = amount < Thousand ? std::to_string(amount)
                                                 : fmt::format("{}k", static_cast<double>(amount) / Thousand);
    return fmt::format("{}{}{}", SignOf(operation), moneyChannel ? " $" : "", number);
}

int ThresholdsReached(float mileage, std::span<const int> thresholds) {
    // With thresholds of 100, 200 and 300, a mileage of 250 stops the search at 300 and gives 2.
    const auto missed = std::ranges::find_if(thresholds, [&](int needed) { return mileage < needed; });
    return static_cast<int>(missed - thresholds.begin());
}

std::vector<int> DoorColorCandidates(const DoorColorState& state) {
    const auto fresh = [&](int color) { return std::ranges::count(state.handedOut, color) == 0; };
    const auto suits = [&](int color) { return color != state.wornColor && color < state.colorCount; };
    std::vector<int> candidates;
    for (int color = 1; color <= CarColorCount; ++color)
        if (fresh(color) && suits(color)) candidates.push_back(color);
    // Handed-out colours may repeat in this second pass, but the worn one stays out.
    if (candidates.empty())
        for (int color = 1; color <= std::clamp(state.colorCount, 1, CarColorCount); ++color)
            if (color != state.wornColor) candidates.push_back(color);
    // A single colour that is already worn leaves both passes empty; colour 1 then gives the
    // caller something to pick.
    if (candidates.empty()) candidates.push_back(1);
    return candidates;
}

}  // namespace fivelane
