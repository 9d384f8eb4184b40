#include <gmock/gmock.h>

#include <sstream>

#include "core/tables/SongData.h"
#include "drive/Driver.h"

namespace fivelane::drive {
namespace {

// Reads the song table, so that a new song is played without anyone adding it here.
TEST(WholeGame, EveryShippedSongIsPlayedFromItsCardToThreeCrowns) {
    std::ostringstream output;
    Driver driver(output);
    driver.Launch();
    driver.Do("until board gameplay");
    std::string script = "until board level\n";
    for (const SongLevelData* song : SongDataManager::Instance().GetAllItem()) {
        script += fmt::format(
            "song {0}\nstart\nplay\nexpect board gameOver\nexpect songId {0}\nexpect notes {1}\nexpect "
            "crowns 3\n"
            "relaunch\nuntil board level\n",
            song->SongId, song->NoteNum);
    }
    EXPECT_EQ(driver.Run(Script(script)), std::nullopt);
}

}  // namespace
}  // namespace fivelane::drive
