#include <gmock/gmock.h>

#include <sstream>

#include "drive/Driver.h"
#include "support/AssetCopy.h"

namespace fivelane::drive {
namespace {

/// What went wrong when the script was played in a game that lacks these files.
std::string PlayWithout(const std::vector<std::string>& files, std::string_view script) {
    const TempFolder folder;
    const AssetCopy assets(folder / "assets");
    for (const std::string& file : files) assets.Remove("resources/" + file);
    std::ostringstream output;
    Driver driver(output);
    driver.options.assets = assets.root;
    return driver.Run(Script(script)).value_or("");
}

TEST(FailedLoad, EndsOnTheSongListWithAToastOrSoonerByTheHomeButton) {
    EXPECT_EQ(PlayWithout({"Songs/1002.mp3", "Notes/1003.txt"}, R"(
        until board gameplay
        relaunch
        song 1002
        wait 2
        expect controls != BackBtn
        tap BackBtn
        expect board level
        song 1003
        until toast "Network connection failed" 45
        until board level 1
        song 1004
        until board gameplay 5
        expect songId 1004
        expect controls != BackBtn
    )"),
              "");
}

TEST(FailedLoad, OfTheGuideSongLeavesANewPlayerFreeToChooseAnother) {
    EXPECT_EQ(PlayWithout({"Songs/1001.mp3"}, R"(
        until board loading
        until board level 45
        song 1002
        start
        play notes
    )"),
              "");
}

}  // namespace
}  // namespace fivelane::drive
