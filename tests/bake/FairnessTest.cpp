/*
 * Gives RequireFair() small charts drawn as strings of five lanes and checks which of them it
 * refuses with a BakeError.
 */
#include <gmock/gmock.h>

#include "bake/Files.h"
#include "bake/chart/Fairness.h"

namespace fivelane::bake {
namespace {

/// Lanes from the left: 'o' a note, '#' a wall, 'C' one of a pair of car doors.
Row At(int time, std::string_view lanes) {
    Row row{.time = time};
    std::ranges::transform(lanes, row.lanes.begin(), [](char lane) {
        return lane == 'o'   ? Item::Note
               : lane == '#' ? Item::Wall
               : lane == 'C' ? Item::CarChoice
                             : Item::None;
    });
    return row;
}

TEST(Fairness, AllowsExactlyOneLaneIn80Milliseconds) {
    // From the first lane to the fifth is four lanes, so 4 x 80 = 320 ms are needed; one ms less
    // is refused.
    EXPECT_NO_THROW(RequireFair({{At(1000, "o...."), At(1320, "####o")}}));
    EXPECT_THROW(RequireFair({{At(1000, "o...."), At(1319, "####o")}}), BakeError);
}

TEST(Fairness, RefusesWhatNoPlayerCouldDo) {
    // In the wall case the nearest opening is three lanes away, which takes 240 ms, and the wall
    // comes after 100.
    const std::pair<const char*, Chart> charts[] = {
        {"a closed road", {{At(1000, "#####")}}},
        {"a wall between two notes", {{At(1000, "o...."), At(1100, "###.."), At(1200, "o....")}}},
        {"two notes in a row", {{At(1000, "o.o..")}}},
        {"rows out of order", {{At(1000, "..o.."), At(900, "..o..")}}},
        {"a row in the air", {{At(1000, "..o..")}, {{500, 1000}}}},
        {"four cars", {{At(1000, "C..C."), At(5000, "C..C.")}}}};
    for (const auto& [what, chart] : charts) EXPECT_THROW(RequireFair(chart), BakeError) << what;
}

}  // namespace
}  // namespace fivelane::bake
