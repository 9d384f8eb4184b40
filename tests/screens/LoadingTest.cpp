/*
 * Checks the percent text that the loading screen makes of a progress from 0 to 1.
 */
#include <gmock/gmock.h>

#include "screens/loading/LoadingWnd.h"

namespace fivelane {
namespace {

TEST(LoadingProgress, IsShownInWholePercentsRoundedUp) {
    // 399 / 450 is about 88.7 percent and shows as 89, while an exact half must stay at 50.
    const std::pair<float, const char*> cases[]{
        {0, "0 %"}, {0.001f, "1 %"}, {0.5f, "50 %"}, {399 / 450.0f, "89 %"}, {1, "100 %"}};
    for (const auto& [progress, shown] : cases) EXPECT_EQ(ProgressText(progress), shown) << progress;
}

}  // namespace
}  // namespace fivelane
