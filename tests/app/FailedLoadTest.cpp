/*
 * Plays scripts in a game that cannot get certain files, neither from its assets nor from its
 * server, and checks that the player gets back to the song list. PlayWithout removes the files
 * from a copy of the assets, has a local server stall on the same paths and returns the script's
 * failure, or an empty string if there was none.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "drive/Driver.h"
#include "support/AssetCopy.h"
#include "support/LoopbackServer.h"

namespace fivelane::drive {
namespace {

/// What went wrong when the script was played in a game that lacks these files, and whose server
/// never finishes sending them.
std::string PlayWithout(const std::vector<std::string>& files, std::string_view script) {
    // Locals are destroyed in reverse, so the driver goes before the server, the assets and the
    // folder that it was pointed at.
    const TempFolder folder;
    const AssetCopy assets(folder / "assets");
    LoopbackServer server;
    for (const std::string& file : files) {
        assets.Remove(file);
        server.Serve("/" + file, {.body = "never whole", .stallAfter = 1});
    }
    std::ostringstream output;
    Driver driver(output);
    driver.options.assets = assets.root;
    // The {0} stays in the setting as a placeholder for the file's path, which matches the paths
    // served above.
    driver.options.settingsJson = R"({"resourceUrl": ")" + server.Url("/{0}") + R"("})";
    return driver.Run(Script(script)).value_or("");
}

TEST(FailedLoad, EndsWithAToastAsSoonAsItIsKnownOrEarlierByTheHomeButton) {
    // Song 1004 is intact, and playing it last shows that the earlier failures do not block a
    // later load.
    EXPECT_EQ(PlayWithout({"resources/Songs/1002.mp3", "resources/Notes/1003.txt"}, R"(
        until board gameplay
        relaunch
        song 1002
        until toast "Network connection failed" 2
        until board level 1
        song 1003
        until board loading
        until board level 3
        # The missing chart is now asked of the server.
        song 1003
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
    EXPECT_EQ(PlayWithout({"resources/Songs/1001.mp3"}, R"(
        until board loading
        until board level 3
        song 1002
        start
        play notes
    )"),
              "");
}

TEST(FailedLoad, ForWantOfACarTableEndsOnTheSongList) {
    EXPECT_EQ(PlayWithout({"config-210/Tables/CarData.txt"}, "until board loading\nuntil board level 3"), "");
}

}  // namespace
}  // namespace fivelane::drive
