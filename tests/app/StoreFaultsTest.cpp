// The store of the player's progress damaged, replaced or kept from the game, before or during a launch:
// what is told, and what a relaunch reads.

#include <sys/stat.h>
#include <unistd.h>

#include "GameTest.h"
#include "core/util/Strings.h"
#include "engine/CurrentPlatform.h"
#include "platform/Files.h"
#include "session/TempFolder.h"
#include "support/Process.h"

namespace fivelane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr char PartlyLost[] = "Some of your saved progress could not be read";
constexpr char NotSaved[] = "Your progress could not be saved";

class StoreFaults : public GameTest {
protected:
    StoreFaults() {
        game.Watch([this](double) {
            const auto toast = std::get<std::string>(game.state.Read("toast"));
            if (!toast.empty() && !toasts.ends_with(toast + '\n')) toasts += toast + '\n';
        });
    }

    fs::path Store() const { return game.options.data / "preferences.db"; }

    void LaunchAndPlay(int song) {
        game.Launch();
        Play({"until controls mBtnEnter", fmt::format("song {}", song), "start", "play", "wait 3"});
        game.Quit();
    }

    struct Progress {
        double diamonds = 0;
        double trophies = 0;
        int crowns = 0;  ///< of the first song
        bool operator==(const Progress&) const = default;
    };

    Progress Shown() {
        return {std::get<double>(game.state.Read("diamonds")), std::get<double>(game.state.Read("trophies")),
                CurrentPlatform().preferences.GetInt("crowns1001")};
    }

    /// What a launch shows on the song list, with the toasts of its first seconds in `toasts`.
    Progress LaunchToTheList() {
        toasts.clear();
        game.Launch();
        Play({"until controls mBtnEnter", "wait 3"});
        const Progress shown = Shown();
        game.Quit();
        return shown;
    }

    /// Runs a script in the driver with the data folder and the store given these modes: as another user when
    /// this one is root, whom the first mode of the store then binds, or else as their owner with the second.
    int DriveAsAnotherUser(mode_t folderMode, mode_t storeMode, mode_t ownersMode, std::string_view script) {
        const bool asRoot = geteuid() == 0;
        const std::string asAnother = asRoot ? "setpriv --reuid=nobody --regid=nogroup --clear-groups" : "";
        // Only the test's own folders are opened to the other user; the ones above must let them through.
        const fs::path own = game.options.data.parent_path();
        chmod(own.c_str(), 0755);
        const TempFolder scratch;
        chmod(scratch.Path().c_str(), 0755);
        if (asRoot && Process(fmt::format("{} test -x '{}' -a -x '{}'", asAnother, own.string(),
                                          scratch.Path().string()))
                              .Wait() != 0)
            return Unreachable;
        chmod(Store().c_str(), asRoot ? storeMode : ownersMode);
        chmod(game.options.data.c_str(), folderMode);
        const int status =
            Process(fmt::format("{} '{}' --data '{}' '{}'", asAnother,
                                (platform::AssetFolder().parent_path() / "fivelane-drive").string(),
                                game.options.data.string(), scratch.Write("script", script).string()))
                .Wait();
        chmod(game.options.data.c_str(), 0755);
        chmod(Store().c_str(), 0644);
        return status;
    }

    static constexpr int Unreachable = -2;

    std::string toasts;
};

TEST_F(StoreFaults, OneDamagedByteLosesNothingThatTheLastLaunchRead) {
    LaunchAndPlay(1001);
    const Progress read = LaunchToTheList();
    ASSERT_GT(read.crowns, 0);
    const std::string sound = platform::ReadFile(Store()).value();
    // The first page of rows: a leaf, whose count of cells ends at its fifth byte.
    std::size_t rows = 4096;
    while (rows < sound.size() && sound[rows] != '\x0a') rows += 4096;
    ASSERT_LT(rows, sound.size());
    const struct {
        const char* what;
        std::string bytes;
    } damages[] = {
        {"the count of cells of the rows' only page", std::string(sound).replace(rows + 4, 1, 1, '\0')},
        {"cut inside that page's header", sound.substr(0, rows + 4)},
        {"a key that breaks the order", ReplaceAll(sound, "crowns1001", "crownz1001")},
        {"the layout of the rows' table", ReplaceAll(sound, "value, digest", "value\xd3 digest")},
    };
    for (const auto& [what, bytes] : damages) {
        SCOPED_TRACE(what);
        ASSERT_NE(bytes, sound);
        platform::ReplaceFile(Store(), bytes);
        EXPECT_EQ(LaunchToTheList(), read);
        const std::string told = toasts;
        // Told or not, the next launch is sound.
        EXPECT_EQ(LaunchToTheList(), read);
        EXPECT_EQ(toasts, "");
        EXPECT_THAT(told, Not(HasSubstr(NotSaved)));
    }
    EXPECT_TRUE(fs::exists(Store().string() + ".damaged-3"));

    // Progress made after the copy was kept is read back where the damage spares it, or the player is told.
    LaunchAndPlay(1002);
    const Progress later = LaunchToTheList();
    platform::ReplaceFile(Store(),
                          ReplaceAll(platform::ReadFile(Store()).value(), "crowns1001", "crownz1001"));
    EXPECT_EQ(LaunchToTheList(), later);
    EXPECT_EQ(toasts, "");
}

TEST_F(StoreFaults, AStoreWhoseHeaderForbidsWritingItIsMendedAndTheRunIsSaved) {
    LaunchAndPlay(1001);
    std::string bytes = platform::ReadFile(Store()).value();
    bytes[18] = static_cast<char>(0xfd);
    platform::ReplaceFile(Store(), bytes);
    toasts.clear();
    game.Launch();
    Play({"until controls mBtnEnter", "song 1002", "start", "play", "wait 3"});
    const Progress shown = Shown();
    game.Quit();
    EXPECT_EQ(toasts, "");
    EXPECT_EQ(LaunchToTheList(), shown);
    EXPECT_EQ(toasts, "");
}

TEST_F(StoreFaults, AStoreReplacedWhileTheGameRunsGetsAllOfItsProgressInANewFile) {
    const TempFolder scratch;
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> replacements{
        {"a folder", [](const fs::path& store) { fs::remove(store), fs::create_directory(store); }},
        {"junk", [](const fs::path& store) { platform::ReplaceFile(store, std::string(200, 'j')); }},
        {"another store, as a backup tool puts it back",
         [&](const fs::path& store) {
             fs::copy_file(scratch / "other.db", store.string() + ".incoming");
             fs::rename(store.string() + ".incoming", store);
         }},
    };
    for (const auto& [what, replace] : replacements) {
        SCOPED_TRACE(what);
        game.options.data = scratch / what;
        LaunchAndPlay(1001);
        fs::copy_file(Store(), scratch / "other.db", fs::copy_options::overwrite_existing);
        const std::string other = platform::ReadFile(Store()).value();

        toasts.clear();
        game.Launch();
        Play({"until controls mBtnEnter"});
        replace(Store());
        Play({"song 1002", "start", "play", "wait 3", "tap homeBtn", "tap Settings", "tap Quit", "wait 1",
              R"(expect texts "Your progress is saved.")", "tap stayBtn"});
        const Progress shown = Shown();
        EXPECT_EQ(toasts, "");
        // And again after the last save: quitting saves it.
        replace(Store());
        game.Quit();
        EXPECT_EQ(LaunchToTheList(), shown);
        EXPECT_EQ(toasts, "");
        // What stood in the store's place is kept, with no journal of the game's played onto it.
        EXPECT_TRUE(fs::exists(Store().string() + ".replaced-1"));
        EXPECT_TRUE(fs::exists(Store().string() + ".replaced-2"));
        if (std::string_view(what).starts_with("another")) {
            EXPECT_TRUE(platform::ReadFile(Store().string() + ".replaced-1") == other);
        }
    }
}

TEST_F(StoreFaults, WhatStandsInTheStoresPlaceIsToldAsALossAndTheLastGoodCopyGivenBack) {
    LaunchAndPlay(1001);
    const Progress read = LaunchToTheList();
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> standIns{
        {"a folder", [](const fs::path& store) { fs::create_directory(store); }},
        {"a link to a device", [](const fs::path& store) { fs::create_symlink("/dev/null", store); }},
    };
    for (const auto& [what, standIn] : standIns) {
        SCOPED_TRACE(what);
        fs::remove(Store());
        standIn(Store());
        EXPECT_EQ(LaunchToTheList(), read);
        EXPECT_EQ(toasts, std::string(PartlyLost) + '\n');
        EXPECT_EQ(LaunchToTheList(), read);
        EXPECT_EQ(toasts, "");
    }
}

TEST_F(StoreFaults, AStoreThatThisUserMayNotReadIsToldAtLaunchAndLeftAlone) {
    LaunchAndPlay(1001);
    const std::string saved = platform::ReadFile(Store()).value();
    const int status = DriveAsAnotherUser(0777, 0600, 0000,
                                          "start\nplay\n"
                                          "until toast \"Your saved progress could not be read. The game may "
                                          "not open its file\" 10\n");
    if (status == Unreachable) GTEST_SKIP() << "No other user can reach the test's folders";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(platform::ReadFile(Store()), saved);
}

TEST_F(StoreFaults, ADamagedStoreThatCannotBeSetAsidePlaysWithTheLastGoodCopyAndSaysSo) {
    LaunchAndPlay(1001);
    const Progress read = LaunchToTheList();
    platform::ReplaceFile(Store(),
                          ReplaceAll(platform::ReadFile(Store()).value(), "crowns1001", "crownz1001"));
    const int status = DriveAsAnotherUser(0555, 0644, 0444,
                                          fmt::format("until controls mBtnEnter 20\n"
                                                      "until toast \"{}\" 10\nexpect trophies {}\n",
                                                      PartlyLost, read.trophies));
    if (status == Unreachable) GTEST_SKIP() << "No other user can reach the test's folders";
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace fivelane
