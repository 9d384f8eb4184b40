// Starting on a machine, or with files, in a bad way. WindowTest.cpp has the starts with no display.

#include <fcntl.h>

#include <cstdio>
#include <cstring>
#include <thread>

#include "GameTest.h"
#include "Trials.h"
#include "engine/CurrentPlatform.h"
#include "engine/Random.h"
#include "resources/versions/VersionList.h"
#include "support/FullDisk.h"
#include "support/Process.h"
#include "support/Sounds.h"
#include "support/TakeAway.h"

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

    /// Runs a script in a process that file permissions bind, even when the tests run as root. `program` is
    /// the driver, beside the assets it plays with.
    int DriveWithoutPrivilege(const fs::path& data, std::string_view script,
                              const fs::path& program = platform::AssetFolder().parent_path() /
                                                        "fivelane-drive",
                              std::string_view settings = "{}", const fs::path& music = {}) const {
        return Process(
                   fmt::format("{} '{}' --data '{}' --settings '{}' {} '{}'",
                               geteuid() == 0 ? "setpriv --bounding-set=-dac_override --inh-caps=-all" : "",
                               program.string(), data.string(),
                               thin.folder.Write("settings.json", settings).string(),
                               music.empty() ? "" : fmt::format("--music '{}'", music.string()),
                               thin.folder.Write("script", script).string()))
            .Wait();
    }

    /// The server's list of the resources group, as it would be whole.
    static std::string PublishedResources() {
        return ReplaceAll(platform::ReadFile(platform::AssetFolder() / "resources.ver.txt").value(), "Ver:1",
                          "Ver:2");
    }

    /// Publishes release `version` of the tables, with each song and car table as `change` makes it.
    void PublishTables(int version,
                       const std::function<std::string(const std::string&, bool isSongs)>& change) {
        const std::string release = fmt::format("Ver:{}", version);
        const std::string lists =
            platform::ReadFile(platform::AssetFolder() / ThinInstall::ListOfLists).value();
        thin.server.Serve(std::string("/") + ThinInstall::ListOfLists, {ReplaceAll(lists, "Ver:1", release)});
        const std::string published = ReplaceAll(thin.assets.Read("config-210.ver.txt"), "Ver:1", release);
        std::string list;
        for (const std::string_view line : Split(published, "\n", EmptyPieces::Drop)) {
            const std::string name(line.substr(0, line.find('|')));
            const bool isSongs = ToLowerAscii(name).starts_with("tables/sounddata");
            if (!isSongs && !name.starts_with("Tables/CarData")) {
                (list += line) += '\n';
                continue;
            }
            const std::string table = change(thin.assets.Read("config-210/" + name), isSongs);
            thin.server.Serve("/config-210/" + name, {table});
            list += fmt::format("{}|{}|{}\n", name, HashOf(table), table.size());
        }
        thin.server.Serve("/config-210.ver.txt", {list});
    }

    /// The store writes on a worker in real time, while the game's clock runs as fast as it can.
    static void WaitUntilFailing(bool failing) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (CurrentPlatform().preferences.IsFailing() != failing &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    ThinInstall thin;
};

constexpr int DamageKinds = 5;

std::string Damaged(std::string bytes, int how, RandomSource& random) {
    const auto anywhere = [&] { return random.Range(0, static_cast<int>(bytes.size())); };
    if (bytes.empty()) return "damage";
    switch (how % DamageKinds) {
        case 0: return bytes.substr(0, anywhere());
        case 1: return std::string(bytes.size(), '\0');
        case 2: return "";
        case 3: return bytes.substr(0, 1);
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
    for (int round = 0; round < TrialNumber("FIVELANE_DAMAGES", DamageKinds); ++round) {
        SCOPED_TRACE(round);
        fs::remove_all(game.options.data);
        for (const auto& entry : fs::recursive_directory_iterator(sound)) {
            if (entry.is_directory()) continue;
            std::string bytes = platform::ReadFile(entry).value();
            // After each kind of damage to all the files at once come mixtures, with some files spared.
            const bool everyKind = round < DamageKinds;
            if (everyKind || random.Value() < 0.5f)
                bytes = Damaged(std::move(bytes), everyKind ? round : random.Range(0, DamageKinds), random);
            platform::ReplaceFile(game.options.data / entry.path().lexically_relative(sound), bytes);
        }
        for (const int song : {1002, 1001}) {
            EXPECT_NO_THROW({
                game.Launch();
                // A store that lost the day of the first play makes this a returning player's launch on a
                // later day, which enters a song at once; the player goes back to the list.
                Play({"wait 3"});
                if (std::get<std::string>(game.state.Read("board")) != "level")
                    Play({"until controls olduserBtn", "tap BackHomeBtn"});
                Play({"until controls mBtnEnter", fmt::format("song {}", song), "start", "play notes"});
                game.Quit();
            });
        }
    }
}

TEST_F(HardStart, OnAReadOnlyDataFolderItPlaysWithWhatWasSavedAndSavesNothingAndSaysWhy) {
    LaunchAndPlay(1001, "");
    const fs::path data = game.options.data;
    const fs::path empty = thin.folder / "empty";
    fs::create_directory(empty);
    // A copy of the game that must download every song but the first.
    const fs::path thinData = thin.folder / "thin data";
    game.options.data = thinData;
    UseServer();
    game.Launch();
    Play({"until controls mBtnEnter"});
    game.Quit();
    const fs::path thinGame = thin.folder / "fivelane-drive";
    fs::copy_file(platform::AssetFolder().parent_path() / "fivelane-drive", thinGame);

    const auto chmod = [&](std::string_view change) {
        Process(fmt::format("chmod -R {} '{}' '{}' '{}'", change, empty.string(), data.string(),
                            thinData.string()))
            .Wait();
    };
    chmod("a-w");
    const std::string told =
        "until toast \"Your progress could not be saved. The storage is read-only\" 10\n";
    EXPECT_EQ(DriveWithoutPrivilege(
                  empty, "start\nplay\nexpect trophies 3\n" + told + "relaunch\nexpect trophies 0"),
              0);
    // A song of the player's is charted, and its road cannot be kept.
    const fs::path music = thin.folder / "music";
    thin.folder.Write("music/beat.wav",
                      TestSound::Clicks(120, 40, 8000).Encode(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1));
    EXPECT_EQ(
        DriveWithoutPrivilege(data,
                              "song 1002\nexpect trophies 3\nstart\nplay\nexpect trophies 6\n" + told +
                                  "relaunch\nexpect trophies 3\n"
                                  "tap freePlayBtn\nuntil board diyMusic\nwait 1\ntap beat\ntap geneRateBtn\n"
                                  "until toast \"The road could not be saved. The storage is read-only\" 30",
                              platform::AssetFolder().parent_path() / "fivelane-drive", "{}", music),
        0);
    EXPECT_EQ(DriveWithoutPrivilege(
                  thinData,
                  "until controls mBtnEnter 20\nsong 1002\n"
                  "until toast \"The song could not be downloaded. The storage is read-only\" 30\n"
                  "until board level\nsong 1001\nstart\nplay notes",
                  thinGame, '{' + thin.ServerSetting() + '}'),
              0);
    chmod("u+w");
}

TEST_F(HardStart, NoAnswerBeyondWhatARealServerHoldsIsKeptOrWeighsOnLaterLaunches) {
    // Ad revenue by country for 60,000 made-up countries, where a real table has a few; and answers of 8 MB.
    std::string table = "{";
    for (int country = 0; country < 60'000; ++country)
        table += fmt::format(R"({}"C{:05}": [0.0125, 0.025, 0.0375, 0.05, 0.0625, 0.075, 0.0875, 0.1])",
                             country ? "," : "", country);
    table += '}';
    const std::string huge(8 << 20, 'X');
    const std::map<std::string, std::string> answers{
        {"adRevenueTableUrl", table},
        {"geolocationUrl", R"({"country": ")" + huge + "\"}"},
        {"remoteConfigUrl", R"({"Revive_Text": ")" + huge + "\"}"}};
    std::string settings;
    for (const auto& [setting, answer] : answers) {
        thin.server.Serve('/' + setting, {answer});
        settings += fmt::format(R"({}"{}": "{}")", settings.empty() ? "" : ",", setting,
                                thin.server.Url('/' + setting));
    }
    const fs::path store = game.options.data / "preferences.db";
    const std::vector<std::string> kept{"Ririvu_Json_Data", "CountryCodeByIp", "PlayerCountry",
                                        "Quor_Revive_Text"};
    const auto expectAllKeptSmall = [&] {
        const platform::Preferences values(store);
        for (const std::string& key : kept) EXPECT_LE(values.GetString(key).size(), 256u << 10) << key;
        EXPECT_LT(fs::file_size(store), 1u << 20);
    };
    // The most memory that a launch on the folder takes, offline, as far as the song list, in a process
    // of its own.
    const auto launchPeak = [&](const fs::path& data) {
        const fs::path script = thin.folder.Write("to the list", "until controls mBtnEnter 20");
        const fs::path kilobytes = thin.folder / "peak";
        EXPECT_EQ(Process(fmt::format("/usr/bin/time -f %M -o '{}' '{}' --data '{}' '{}'", kilobytes.string(),
                                      (platform::AssetFolder().parent_path() / "fivelane-drive").string(),
                                      data.string(), script.string()))
                      .Wait(),
                  0);
        const double megabytes =
            ParseInt(Trim(platform::ReadFile(kilobytes).value_or(""))).value_or(0) / 1024.0;
        EXPECT_GT(megabytes, 10);
        return megabytes;
    };
    const fs::path usual = thin.folder / "usual";
    game.options.data = usual;
    LaunchAndPlay(1001, "");
    game.options.data = store.parent_path();
    LaunchAndPlay(1001, "");
    game.options.settingsJson = '{' + settings + '}';
    game.Launch();
    Play({"until controls mBtnEnter", "wait 5"});
    game.Quit();
    for (const auto& [setting, answer] : answers) {
        EXPECT_TRUE(std::ranges::any_of(thin.server.Requests(), [&](const auto& request) {
            return request.path == '/' + setting;
        })) << setting;
    }
    expectAllKeptSmall();
    // Some 36 MB; with the answers kept it was 105 MB.
    const double bound = launchPeak(usual) + 16;
    EXPECT_LT(launchPeak(store.parent_path()), bound);

    // What an earlier release kept whole is dropped at the next launch, and its room given back at the one
    // after.
    {
        platform::Preferences values(store);
        values.SetString("Ririvu_Json_Data", table);
        for (const std::string& key : kept)
            if (key != "Ririvu_Json_Data") values.SetString(key, huge);
    }
    launchPeak(store.parent_path());
    EXPECT_LT(launchPeak(store.parent_path()), bound);
    expectAllKeptSmall();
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

TEST_F(HardStart, BehindALoginPageNoSongIsLostOnceTheNetworkIsBack) {
    UseServer();
    // The list that has the new songs' hashes is cut at a line's end, with nothing to show it...
    const std::string published = PublishedResources();
    const auto lines = Split(published, "\n");
    thin.server.Serve("/resources.ver.txt", {fmt::format("{}\n{}\n{}\n", lines[0], lines[1], lines[2])});
    // ...and a song is answered by the page that asks the player to log in.
    const std::string song = "/resources/Songs/1002.mp3";
    thin.server.Serve(song, {"<!DOCTYPE html><html><body>Log in to use this network</body></html>"});
    game.Launch();
    Play({"until controls mBtnEnter", "song 1002", "until toast \"Network connection failed\" 30",
          "until board level"});
    game.Quit();

    thin.server.Serve("/resources.ver.txt", {PublishedResources()});
    thin.server.Serve(song, {thin.assets.Read("resources/Songs/1002.mp3")});
    game.Launch();
    Play({"until controls mBtnEnter", "song 1002", "start", "play notes", "expect songId 1002"});
}

TEST_F(HardStart, ABuiltInSongThatACachedListCallsMissingStillPlaysOffline) {
    LaunchAndPlay(1001, "");
    const fs::path cached = game.options.data / "vercache/resources.ver.txt";
    const std::string text = platform::ReadFile(cached).value();
    std::string list;
    for (const std::string_view line : Split(text, "\n", EmptyPieces::Drop)) {
        const bool isSong = line.starts_with("Songs/1001.");
        (list += isSong ? line.substr(0, line.rfind('|')) : line) += isSong ? "|19\n" : "\n";
    }
    platform::ReplaceFile(cached, list);
    game.options.settingsJson = fmt::format(R"({{"resourceUrl": "{}/{{0}}"}})", LoopbackServer::DeadUrl());
    LaunchAndPlay(1001);
}

TEST_F(HardStart, AListOfAMillionLinesIsRefusedAndTheOneBeforeItKept) {
    UseServer();
    std::string huge = "Ver:2|FileCount:1000000\n";
    for (int line = 0; line < 1'000'000; ++line)
        huge += fmt::format("Songs/{}.mp3|abcdefgh|{}\n", line, line);
    thin.server.Serve("/resources.ver.txt", {huge});
    LaunchAndPlay(1001);
    EXPECT_LT(fs::file_size(game.options.data / "vercache/resources.ver.txt"), 100'000);
    LaunchAndPlay(1001);
}

TEST_F(HardStart, AServerThatAnswersAtATrickleHoldsNobodyAtTheSplash) {
    UseServer();
    const std::string lists = platform::ReadFile(platform::AssetFolder() / ThinInstall::ListOfLists).value();
    thin.server.Serve(std::string("/") + ThinInstall::ListOfLists,
                      {.body = ReplaceAll(lists, "Ver:1", "Ver:2"), .bytesPerSecond = 2});
    game.Launch();
    Play({"until controls mBtnEnter 20", "song 1001", "start", "play notes"});
}

TEST_F(HardStart, OnAFullDiskThePlayerIsToldAndTheRewardsShownAreSavedOnceThereIsRoom) {
    game.Launch();
    Play({"until controls mBtnEnter"});
    std::optional<FullDisk> full(std::in_place, 0);
    Play({"song 1001", "start", "play"});
    WaitUntilFailing(true);
    Play({R"(until toast "Your progress could not be saved. Check your storage space" 10)", "wait 3",
          "tap homeBtn", "tap Settings", "tap Quit", "wait 1",
          R"(expect texts "Your latest progress is not saved yet.")", "tap stayBtn"});
    const auto shown = std::get<double>(game.state.Read("diamonds"));

    full.reset();
    WaitUntilFailing(false);
    Play({"tap Settings", "tap Quit", "wait 1", R"(expect texts "Your progress is saved.")", "tap stayBtn"});
    game.Launch();
    Play({"until controls mBtnEnter", fmt::format("expect diamonds {}", shown)});
}

/// Removes a folder that the game wrote into until a moment ago, once the writes it had begun are over: a
/// file whose making began before the folder moved may still appear in it.
TEST_F(HardStart, ADataFolderTakenAwayDuringARunIsMadeAgainWithAllOfTheProgressInIt) {
    LaunchAndPlay(1001, "");
    game.Launch();
    bool told = false;
    game.Watch([&](double) {
        told = told || std::get<std::string>(game.state.Read("toast")).starts_with("Your progress could not");
    });
    const auto playWithoutTheFolder = [&](std::string_view song, bool fileInItsPlace = false) {
        Play({"until controls mBtnEnter", fmt::format("song {}", song), "start", "play 10"});
        if (!fileInItsPlace) {
            return TakeAway(game.options.data);
        }
        // At once, or the store, which writes on a thread of its own, could make the folder again in between.
        const fs::path file = game.options.data.string() + " file";
        platform::ReplaceFile(file, "not a folder");
        const char* const place = game.options.data.c_str();
        while (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, place, RENAME_EXCHANGE) != 0) {
            // The folder was not made again yet, unless it is by now.
            ASSERT_EQ(errno, ENOENT) << std::strerror(errno);
            if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, place, RENAME_NOREPLACE) == 0) return;
            ASSERT_EQ(errno, EEXIST) << std::strerror(errno);
        }
        RemoveOnceLeft(file);
    };
    // Made again at once...
    playWithoutTheFolder("1002");
    Play({"play", "expect board gameOver", "expect trophies > 3", "wait 3", "tap homeBtn"});
    EXPECT_FALSE(told);
    const auto trophies = std::get<double>(game.state.Read("trophies"));

    // ...or, while something else stands in its place, told, and saved once it can be.
    playWithoutTheFolder("1003", true);
    Play({"play"});
    WaitUntilFailing(true);
    Play({R"(until toast "Your progress could not be saved. The game's folder is missing" 10)",
          fmt::format("expect trophies > {}", trophies)});
    const auto shown = std::get<double>(game.state.Read("diamonds"));
    fs::remove(game.options.data);
    WaitUntilFailing(false);
    Play({"tap homeBtn", "tap Settings", "tap Quit", "wait 1", R"(expect texts "Your progress is saved.")",
          "tap stayBtn"});
    const auto earned = std::get<double>(game.state.Read("trophies"));
    game.Quit();
    game.Launch();
    Play({"until controls mBtnEnter", fmt::format("expect trophies {}", earned),
          fmt::format("expect diamonds {}", shown)});
}

TEST_F(HardStart, ADownloadThatDoesNotFitSaysSoAndLeavesNothingBehind) {
    UseServer();
    game.Launch();
    Play({"until controls mBtnEnter"});
    {
        const FullDisk full(100'000);
        Play({"song 1002", R"(until toast "Not enough storage space to download the song" 30)"});
    }
    EXPECT_FALSE(exists(game.options.data / "vercache/resources/Songs/1002.mp3.temp"));
    Play({"until board level", "song 1002", "start", "play notes"});
}

TEST_F(HardStart, ADamagedStoreKeepsWhatCanStillBeReadAndSaysWhenSomethingCannot) {
    game.Launch();
    Play({"until controls mBtnEnter", "song 1001", "start", "play"});
    const auto earned = std::get<double>(game.state.Read("diamonds"));
    game.Quit();
    const fs::path store = game.options.data / "preferences.db";
    // A wrong count of free pages fails the check of the file, though every row can still be read.
    std::string bytes = platform::ReadFile(store).value();
    bytes[39] = static_cast<char>(bytes[39] + 3);
    platform::ReplaceFile(store, bytes);
    game.Launch();
    Play({"until controls mBtnEnter", fmt::format("expect diamonds {}", earned), "expect toast \"\""});
    game.Quit();
    EXPECT_TRUE(exists(game.options.data / "preferences.db.damaged-1"));

    bytes = platform::ReadFile(store).value();
    platform::ReplaceFile(store, bytes.replace(4096, 4096, 4096, '\x55'));
    game.Launch();
    Play({"until controls mBtnEnter", R"(until toast "Some of your saved progress could not be read" 5)"});
}

TEST_F(HardStart, AStoreCutShortIsToldAsALossAndKeptAside) {
    LaunchAndPlay(1001, "");
    const fs::path store = game.options.data / "preferences.db";
    const std::string saved = platform::ReadFile(store).value();
    ASSERT_FALSE(fs::exists(store.string() + "-wal"));
    // Too short for SQLite's header; from two bytes on, SQLite itself calls the file no database.
    for (const std::size_t length : {0, 1, 2}) {
        SCOPED_TRACE(length);
        platform::ReplaceFile(store, saved.substr(0, length));
        game.Launch();
        Play({"until controls mBtnEnter", "expect trophies 0",
              R"(until toast "Some of your saved progress could not be read" 5)"});
        game.Quit();
        const fs::path aside = store.string() + ".damaged-1";
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(fs::file_size(aside), length);
        fs::remove(aside);
        // Told once: the new store is sound.
        game.Launch();
        Play({"until controls mBtnEnter", "wait 3", R"(expect toast "")", "expect trophies 0"});
        game.Quit();
    }
}

TEST_F(HardStart, OnAFolderThatIsReallyFullNothingShownAsEarnedIsLostUntold) {
    const fs::path small = thin.folder / "small";
    fs::create_directory(small);
    if (Process(fmt::format("mount -t tmpfs -o size=3m tmpfs '{}' 2>/dev/null", small.string())).Wait() != 0)
        GTEST_SKIP() << "This machine cannot mount a small folder";
    // The game holds files there until it ends; a lazy unmount lets go of the folder even so.
    const std::shared_ptr<void> unmount(nullptr, [&](void*) {
        game.Quit();
        if (Process(fmt::format("umount '{}' 2>/dev/null", small.string())).Wait() != 0)
            Process(fmt::format("umount -l '{}'", small.string())).Wait();
    });
    UseServer();
    game.options.data = small / "data";
    game.Launch();
    Play({"until controls mBtnEnter"});
    const auto fill = [&](std::uintmax_t leave) {
        const std::uintmax_t free = fs::space(small).available;
        platform::ReplaceFile(small / "filler", std::string(free > leave ? free - leave : 0, 'x'));
    };
    fill(500'000);
    Play({"song 1002", R"(until toast "Not enough storage space to download the song" 30)",
          "until board level"});
    EXPECT_FALSE(exists(game.options.data / "vercache/resources/Songs/1002.mp3.temp"));

    // What is then earned fits where the store already has room, or the player is told that it did not.
    fill(0);
    const auto before = std::get<double>(game.state.Read("diamonds"));
    bool told = false;
    game.Watch([&](double) {
        told = told || std::get<std::string>(game.state.Read("toast")).starts_with("Your progress could not");
    });
    Play({"song 1001", "start", "play", "wait 3"});
    const auto shown = std::get<double>(game.state.Read("diamonds"));
    game.Quit();
    game.Launch();
    Play({"until controls mBtnEnter"});
    // Told or not, what was saved before stays; untold, what was shown is kept too.
    const auto kept = std::get<double>(game.state.Read("diamonds"));
    if (told) {
        EXPECT_THAT(kept, testing::AnyOf(before, shown));
    } else {
        EXPECT_EQ(kept, shown);
    }
}

TEST_F(HardStart, AnUpdatedTableWithOneBadCellLeavesTheLastGoodCopyInPlace) {
    UseServer();
    const auto launchAndDownload = [&] {
        game.Launch();
        Play({"until controls mBtnEnter", "wait 5"});
        game.Quit();
    };
    const auto expectSongAndCar = [&](std::string_view song, int car) {
        game.Launch();
        Play({"until controls mBtnEnter", fmt::format(R"(expect texts "{}")", song), "song 1001", "start",
              "play notes", fmt::format("expect car {}", car)});
        game.Quit();
    };
    // Each table of release 3 has a cell that does not read as a number. Before any good update, the
    // built-in tables serve.
    const auto damage = [](const std::string& table, bool isSongs) {
        return ReplaceAll(table, isSongs ? "\n1002\t" : "\n3002\t", isSongs ? "\n1OO2\t" : "\n3OO2\t");
    };
    PublishTables(3, damage);
    launchAndDownload();
    expectSongAndCar("First Light", 3001);

    // Release 4 renames the first song and adds a free car ahead of the others, which is then the one driven.
    PublishTables(4, [](const std::string& table, bool isSongs) {
        if (isSongs) return ReplaceAll(table, "\tFirst Light\t", "\tFirst Light Again\t");
        const std::size_t comet = table.find("\n3001\t");
        const std::string row = table.substr(comet, table.find('\n', comet + 1) - comet);
        return std::string(table).insert(comet, ReplaceAll(row, "\n3001\t", "\n3099\t"));
    });
    launchAndDownload();
    expectSongAndCar("First Light Again", 3099);

    // Release 5 is damaged: what release 4 brought stays, now and after another launch.
    PublishTables(5, damage);
    launchAndDownload();
    expectSongAndCar("First Light Again", 3099);
    expectSongAndCar("First Light Again", 3099);
}

TEST_F(HardStart, AnUpdatedSongTableThatReadsButCannotBeUsedLeavesTheLastGoodCopyInPlace) {
    UseServer();
    const auto launchAndDownload = [&] {
        game.Launch();
        Play({"until controls mBtnEnter", "wait 5"});
        game.Quit();
    };
    const auto expectSong = [&](std::string_view name) {
        game.Launch();
        Play({"until controls mBtnEnter", fmt::format(R"(expect texts "{}")", name), "song 1001", "start",
              "play notes", "expect songId 1001"});
        game.Quit();
    };
    const auto cutRow = [](const std::string& table, std::string_view start, std::size_t cells) {
        const std::size_t row = table.find(start) + 1;
        std::size_t end = row;
        for (std::size_t cell = 0; cell < cells; ++cell) end = table.find('\t', end) + 1;
        return table.substr(0, end - 1) + table.substr(table.find('\n', row));
    };
    PublishTables(2, [](const std::string& table, bool isSongs) {
        return isSongs ? ReplaceAll(table, "\tFirst Light\t", "\tFirst Light Again\t") : table;
    });
    launchAndDownload();
    expectSong("First Light Again");

    const std::function<std::string(const std::string&)> unusable[] = {
        // The key's column misnamed in the row of field names, below the row of titles.
        [](const std::string& table) {
            return std::string(table).replace(table.find('\n') + 1, 6, "songid");
        },
        // The first song's row cut to three cells: it has no chart, no audio and no length.
        [&](const std::string& table) { return cutRow(table, "\n1001\t", 3); },
        // Nothing below the two header rows but a row of one tab.
        [](const std::string& table) {
            return table.substr(0, table.find('\n', table.find('\n') + 1) + 1) + "\t\n";
        },
    };
    int release = 3;
    for (const auto& damage : unusable) {
        SCOPED_TRACE(release);
        PublishTables(release++, [&](const std::string& table, bool isSongs) {
            return isSongs ? damage(table) : table;
        });
        launchAndDownload();
        expectSong("First Light Again");
    }

    // A row that lacks only what the game can do without is taken: here the author, and every cell after
    // the song's audio.
    PublishTables(release, [&](const std::string& table, bool isSongs) {
        if (!isSongs) return table;
        return cutRow(ReplaceAll(table, "\tFirst Light\tFivelane\t", "\tFirst Light Anew\t\t"), "\n1001\t",
                      14);
    });
    launchAndDownload();
    expectSong("First Light Anew");

    // A copy of the first kind that an earlier release took, its hash recorded, gives way to the built-in
    // one.
    const fs::path kept = game.options.data / "vercache/config-210/Tables/SoundData_us.txt";
    const std::string taken = unusable[0](platform::ReadFile(kept).value());
    platform::ReplaceFile(kept, taken);
    const fs::path cachedList = game.options.data / "vercache/config-210.ver.txt";
    const std::string listed = platform::ReadFile(cachedList).value();
    std::string list;
    for (const std::string_view line : Split(listed, "\n", EmptyPieces::Drop)) {
        if (!line.starts_with("Tables/SoundData_us.txt|")) {
            (list += line) += '\n';
            continue;
        }
        list += fmt::format("Tables/SoundData_us.txt|{}|{}{}\n", HashOf(taken), taken.size(),
                            line.substr(line.rfind('|')));
    }
    platform::ReplaceFile(cachedList, list);
    game.options.settingsJson = fmt::format(R"({{"resourceUrl": "{}/{{0}}"}})", LoopbackServer::DeadUrl());
    expectSong("First Light");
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
