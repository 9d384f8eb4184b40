/*
 * Points each launch at the test's own folders and checks the fault count at the end.
 */
#include "support/LaunchTest.h"

#include "platform/Assets.h"

namespace fivelane {

LaunchTest::LaunchTest() {
    options.data = folder / "data";
    options.music = folder / "music";
}

LaunchTest::~LaunchTest() {
    // Quitting comes before the count, so that faults raised while shutting down are included.
    Quit();
    EXPECT_EQ(FaultCount(), expectedFaults) << "The last fault: " << LastFault();
}

void LaunchTest::RelaunchWithSettings(std::string json) {
    options.settingsJson = std::move(json);
    Relaunch();
}

platform::Picture LaunchTest::Screenshot(std::string_view name) {
    platform::Picture picture = App::Current().Screenshot();
    // `/` binds tighter than `+=`, so the extension is appended to the finished path.
    if (!name.empty()) picture.SavePng(platform::AssetFolder().parent_path() / "shots" / name += ".png");
    return picture;
}

}  // namespace fivelane
