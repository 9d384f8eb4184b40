// Starting on a machine, or with files, in a bad way. WindowTest.cpp has the starts with no display.

#include "GameTest.h"
#include "Trials.h"
#include "engine/Random.h"
#include "support/Process.h"

namespace fivelane {
namespace {

namespace fs = std::filesystem;

class HardStart : public GameTest {
protected:
    void UseServer() {
        game.options.assets = thin.assets.root;
        game.options.settingsJson = '{' + thin.ServerSetting() + '}';
    }

    void LaunchAndPlay(int song, std::string_view howLong = "notes") {
        game.Launch();
        Play({"until controls mBtnEnter", fmt::format("song {}", song), "start",
              fmt::format("play {}", howLong)});
        game.Quit();
    }

    /// Runs a script in a process that file permissions bind, even when the tests run as root.
    int DriveWithoutPrivilege(const fs::path& data, std::string_view script) const {
        return Process(
                   fmt::format("{} '{}' --data '{}' '{}'",
                               geteuid() == 0 ? "setpriv --bounding-set=-dac_override --inh-caps=-all" : "",
                               (platform::AssetFolder().parent_path() / "fivelane-drive").string(),
                               data.string(), thin.folder.Write("script", script).string()))
            .Wait();
    }

    ThinInstall thin;
};

std::string Damaged(std::string bytes, int how, RandomSource& random) {
    const auto anywhere = [&] { return random.Range(0, static_cast<int>(bytes.size())); };
    if (bytes.empty()) return "damage";
    switch (how % 4) {
        case 0: return bytes.substr(0, anywhere());
        case 1: return std::string(bytes.size(), '\0');
        case 2: return "";
        default:
            for (std::size_t left = 1 + std::min<std::size_t>(bytes.size() / 300, 60); left > 0; --left)
                bytes[anywhere()] = static_cast<char>(random.Range(0, 256));
            return bytes;
    }
}

TEST_F(HardStart, WithEveryFileOfItsDataFolderDamagedItStillPlays) {
    UseServer();
    LaunchAndPlay(1002, "");
    const fs::path sound = thin.folder / "sound";
    fs::copy(game.options.data, sound, fs::copy_options::recursive);

    RandomSource random(TrialNumber("FIVELANE_SEED", 1));
    for (int round = 0; round < TrialNumber("FIVELANE_DAMAGES", 4); ++round) {
        SCOPED_TRACE(round);
        fs::remove_all(game.options.data);
        for (const auto& entry : fs::recursive_directory_iterator(sound)) {
            if (entry.is_directory()) continue;
            std::string bytes = platform::ReadFile(entry).value();
            // After each kind of damage to all the files at once come mixtures, with some files spared.
            if (round < 4 || random.Value() < 0.5f)
                bytes = Damaged(std::move(bytes), round < 4 ? round : random.Range(0, 4), random);
            platform::ReplaceFile(game.options.data / entry.path().lexically_relative(sound), bytes);
        }
        EXPECT_NO_THROW(LaunchAndPlay(1002));
        EXPECT_NO_THROW(LaunchAndPlay(1001));
    }
}

TEST_F(HardStart, OnAReadOnlyDataFolderItPlaysWithWhatWasSavedAndSavesNothing) {
    LaunchAndPlay(1001, "");
    const fs::path empty = thin.folder / "empty";
    fs::create_directory(empty);
    const auto chmod = [&](std::string_view change) {
        Process(fmt::format("chmod -R {} '{}' '{}'", change, empty.string(), game.options.data.string()))
            .Wait();
    };
    chmod("a-w");
    EXPECT_EQ(DriveWithoutPrivilege(empty, "start\nplay\nexpect trophies 3\nrelaunch\nexpect trophies 0"), 0);
    EXPECT_EQ(DriveWithoutPrivilege(game.options.data,
                                    "song 1002\nexpect trophies 3\nstart\nplay\nexpect trophies 6\n"
                                    "relaunch\nexpect trophies 3"),
              0);
    chmod("u+w");
}

TEST_F(HardStart, AServerThatNeverAnswersKeepsNobodyFromTheSongsTheyHave) {
    UseServer();
    for (const std::string path : {ThinInstall::ListOfLists, "resources/Songs/1002.mp3"})
        thin.server.Serve('/' + path, {.body = "never sent", .stallAfter = 0});
    game.options.steppedFps = 10;
    game.Launch();
    Play({"until controls mBtnEnter 20", "song 1002", "until board loading", "tap BackBtn", "song 1001",
          "start", "play notes"});
}

TEST(Program, WithNoAssetsItSaysSoInOneLine) {
    const TempFolder folder;
    copy_file(platform::AssetFolder().parent_path() / "fivelane", folder / "fivelane");
    EXPECT_EQ(
        Process(fmt::format("'{0}/fivelane' --data '{0}/data' 2>'{0}/terminal'", folder.Path().string()))
            .Wait(),
        1);
    EXPECT_THAT(*platform::ReadFile(folder / "terminal"), testing::MatchesRegex("[^\n]*assets[^\n]*\n"));
}

}  // namespace
}  // namespace fivelane
