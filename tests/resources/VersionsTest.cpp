/*
 * Checks how version lists are read, written and fetched, and how an update they announce reaches
 * the game. The first tests hand text straight to the list functions; the later ones use the
 * ResourceTest fixture, where Publish writes a release for the loopback server, CheckForUpdates
 * fetches what changed and Relaunch puts it to use. That order matters, because a running launch
 * keeps the tables it started with. The cache under data/vercache carries the state from one
 * launch to the next, so several tests damage or remove it between launches.
 */
#include "resources/ResourceTest.h"
#include "resources/versions/ListFetch.h"
#include "support/LogCapture.h"

namespace fivelane {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

TEST(VersionLists, ACachedListReadsAndWritesBackTheSame) {
    const std::string text = "Ver:3|FileCount:2\nSongs/1001.mp3|h@sh|4096|18\nNotes/1.txt||0|1\n";
    // A leading byte order mark has to be skipped on reading, and it is not written back: the
    // comparison below is with the text without it.
    const auto list = ReadGroupList("\xEF\xBB\xBF" + text, ListOrigin::Cached);
    ASSERT_TRUE(list);
    // The fourth field of a cached line carries two things: 18 reads as the downloaded state
    // together with a pending update. The second line of the text shows that an empty hash and a
    // size of 0 also survive the round trip.
    EXPECT_EQ(list->files[0].state, ResState_UseDownloaded);
    EXPECT_TRUE(list->files[0].needupdate);

    VerInfo group;
    group.listverid = list->ver;
    for (const ResInfo& file : list->files) group.AddCounted(file);
    EXPECT_EQ(WriteGroupList(group), text);
    EXPECT_EQ(HashOf("abc"), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
}

TEST(VersionLists, MalformedTextIsRefusedAndUnsafeLinesAreLeftOut) {
    // One bad line refuses the whole list: a version that is no number, a header without its file
    // count, a missing size, a size that is no number.
    for (const char* bad : {"", "Ver:x|FileCount:1", "Ver:1", "a|h", "a|h|big"}) {
        EXPECT_FALSE(ReadGroupList(bad, ListOrigin::Published)) << bad;
    }
    // A cached line needs a valid state as its fourth field, so "a|h|1", which is a good published
    // line, is refused here, as are the states 7 and -1.
    for (const char* bad : {"a|h|1", "a|h|1|7", "a|h|1|-1"})
        EXPECT_FALSE(ReadGroupList(bad, ListOrigin::Cached)) << bad;
    for (const char* bad : {"Ver:", "a||h", "<html>"}) EXPECT_FALSE(ReadVersionList(bad)) << bad;

    // Unsafe names cost only their own line. Five of the six go: a leading "..", an absolute path,
    // ".." in the middle, the same with backslashes, and an empty name. The last stays, since dots
    // inside a name lead nowhere, and "@" separates fields as "|" does.
    const char* const files = "../a|h|1\n/etc/a|h|1\nb/../../a|h|1\nb\\..\\..\\a|h|1\n|h|1\nok..txt@h@1";
    EXPECT_THAT(ReadGroupList(files, ListOrigin::Published)->files, SizeIs(1));
    // The second field is a folder and is held to the same rule as the name, so of these five
    // groups only the one in "sub/" is kept.
    EXPECT_THAT(ReadVersionList("../a||h|1\na|../|h|1\na|/|h|1\n.|.|h|1\nok|sub/|h|1")->groups, SizeIs(1));
}

TEST(VersionLists, AFetchEndsOnceWithEveryGroupWhenTheListsAreAnsweredAtOnce) {
    const std::map<std::string, std::string> files{
        {"config/allver-210.ver.txt", "Ver:2\na||h|1\nb||h|1\n"},
        {"a.ver.txt", "Ver:2|FileCount:1\nx.txt|h|1\n"},
        {"b.ver.txt", "Ver:2|FileCount:1\ny.txt|h|1\n"},
    };
    // This source answers inside the call to load, so the first group's list can be complete
    // before the second has been asked for. The fetch must not take that moment for its end.
    const ListSource atOnce{.load =
                                [&](const std::string& path, OnResponse onload) {
                                    onload({path, "", files.at(path)});
                                },
                            .folderOf = [](const VerInfo& group, int) { return group.FullPath(); }};
    std::vector<FetchedLists> ends;
    FetchLists(atOnce, {"a", "b"}, [&](FetchedLists fetched) { ends.push_back(std::move(fetched)); });
    ASSERT_THAT(ends, SizeIs(1));
    ASSERT_TRUE(ends[0].list);
    EXPECT_THAT(ends[0].list->groups, SizeIs(2));
}

using Versions = ResourceTest;

TEST_F(Versions, AChangedTableIsFetchedOnceAndUsedFromTheNextLaunch) {
    Publish(2, {{Table, "changed"}, {"Tables/New.txt", "new"}});
    ASSERT_TRUE(CheckForUpdates());
    // The new table is already downloaded, but the running launch goes on with the one it started
    // with.
    EXPECT_EQ(Resources().LoadText(Table), "built in");

    Relaunch();
    EXPECT_EQ(Resources().LoadText("Tables/Texts"), "changed");
    EXPECT_EQ(Resources().LoadText("Tables/New"), "new");
    const std::size_t requests = server.Requests().size();
    ASSERT_TRUE(CheckForUpdates());
    // The hashes in the list of lists match the cached ones, so neither the group lists nor the
    // files are asked for again.
    EXPECT_EQ(server.Requests().size(), requests + 1) << "only the list of lists";
}

TEST_F(Versions, ANewerAppReplacesDownloadedTablesButKeepsDownloadedSongs) {
    Publish(3, {{Table, "downloaded"}}, {{Chart, "chart"}});
    ASSERT_TRUE(CheckForUpdates());
    ASSERT_EQ(FetchText(Chart), "chart");
    // Drops the settings that name the server, so whatever is read from here on comes from the app
    // or the cache.
    options.settingsJson.clear();

    // The app's version 2 is older than the downloaded 3, so the downloaded table wins, while a
    // file that only the app has is still found. Version 5 below is newer and takes the table
    // back.
    WriteRelease("assets", 2, {{Table, "app 2"}, {"Tables/Added.txt", "added"}}, {});
    Relaunch();
    EXPECT_EQ(Resources().LoadText(Table), "downloaded");
    EXPECT_EQ(Resources().LoadText("Tables/Added"), "added");

    WriteRelease("assets", 5, {{Table, "app 5"}}, {});
    Relaunch();
    EXPECT_EQ(Resources().LoadText(Table), "app 5");
    // The new app lists no resources at all, yet the downloaded chart must survive the change of
    // version.
    EXPECT_EQ(FetchText(Chart), "chart");
}

TEST_F(Versions, AListThatDoesNotArriveIsTriedAgain) {
    Publish(2, {{Table, "changed"}});
    const LoopbackServer::Answer failures[] = {{.status = 404},
                                               {.status = 500},
                                               {"<html>Sign in</html>"},
                                               {""},
                                               {.body = "Ver:2|FileCount:0\n", .cutAfter = 5},
                                               {.body = "Ver:2", .stallAfter = 0}};
    for (const std::string path : {ListOfLists, "/android/config-210.ver.txt"}) {
        for (const auto& failure : failures) {
            server.Serve(path, failure);
            ASSERT_TRUE(CheckForUpdates());
            Relaunch();
            // Version 1 is the built-in release: a failed list must not be recorded as if version
            // 2 had arrived, or it would not be tried again.
            EXPECT_EQ(Engine().verLocal.GetVerInfo(Const::RES_GROUP_CONFIG)->listverid, 1)
                << path << failure.body;
        }
        // Puts the genuine list back before the next path is spoiled, so that each round has a
        // single broken list.
        server.Serve(path, {*FileUtility::LoadFile(folder / ("www" + path))});
    }
    ASSERT_TRUE(CheckForUpdates());
    Relaunch();
    EXPECT_EQ(Resources().LoadText(Table), "changed");
}

TEST_F(Versions, AMalformedListEndsTheCheckWithAnError) {
    Publish(2, {});
    // The group list comes first because reaching it takes a readable list of lists, which the
    // second round spoils.
    for (const char* path : {"/android/resources.ver.txt", ListOfLists}) {
        server.Serve(path, {"garbage"});
        std::optional<std::string> error;
        // Calls the engine directly because its callback receives the error text, which the
        // callback passed to ResourceManager does not.
        Engine().InitRemote([&](const std::string& text) { error = text; });
        ASSERT_TRUE(WaitUntil([&] { return error.has_value(); }));
        EXPECT_THAT(*error, HasSubstr(path));
    }
}

TEST_F(Versions, NoNameLeadsOutOfTheCache) {
    Publish(2, {{"../../escaped.txt", "evil"}, {Table, "changed"}});
    const LogCapture log;
    ASSERT_TRUE(CheckForUpdates());
    EXPECT_EQ(FetchText("../../escaped.txt"), std::nullopt);
    EXPECT_FALSE(Engine().SaveToCache("../escaped.txt", "evil"));

    EXPECT_THAT(log.Text(), HasSubstr("Refused the unsafe resource path '../../escaped.txt'"));
    // From data/vercache/config-210 the name "../../escaped.txt" would land exactly here, and so
    // would "../escaped.txt" from data/vercache.
    EXPECT_FALSE(exists(folder / "data/escaped.txt"));
    for (const auto& request : server.Requests())
        EXPECT_THAT(request.path, testing::Not(HasSubstr("escaped")));
    // The harmless entry in the same list is still downloaded.
    EXPECT_EQ(Cached(std::string("config-210/") + Table), "changed");
}

TEST_F(Versions, ADamagedCacheFallsBackOnTheBuiltInFilesAndMendsItself) {
    Publish(2, {{Table, "changed"}});
    const std::function<void()> damages[] = {
        [&] { remove(folder / "data/vercache/config-210" / Table); },
        [&] { folder.Write("data/vercache/config-210.ver.txt", "garbage"); },
        [&] { folder.Write("data/vercache/vercache.ver.txt", "garbage"); },
        [&] {
            // This list is well formed but contradicts the file: hash "x" and size 1 stand against
            // the seven bytes of "changed".
            folder.Write("data/vercache/config-210.ver.txt", "Ver:1|FileCount:1\nTables/Texts.txt|x|1|0");
        },
    };
    ASSERT_TRUE(CheckForUpdates());
    for (const auto& damage : damages) {
        damage();
        Relaunch();
        EXPECT_EQ(Resources().LoadText(Table), "built in");
        // Mends the cache, so the next kind of damage starts from a whole one again.
        ASSERT_TRUE(CheckForUpdates());
        Relaunch();
        EXPECT_EQ(Resources().LoadText(Table), "changed");
    }
}

TEST_F(Versions, EveryWaitEndsWithNoGroupAtAll) {
    remove_all(folder / "data/vercache");
    // With the cache gone and a built-in list that names no group, there is nothing to look a file
    // up in, and each wait must still call back.
    folder.Write("assets/config/allver-210.ver.txt", "Ver:1\n");
    Relaunch();
    EXPECT_EQ(FetchText(Chart), std::nullopt);
    EXPECT_TRUE(CheckForUpdates());

    Publish(2, {}, {{Chart, "chart"}});
    EXPECT_TRUE(CheckForUpdates());
    EXPECT_EQ(FetchText(Chart), "chart");
}

TEST_F(Versions, OfflineThereIsNoRequestAndNoDelay) {
    RelaunchWithSettings("{}");
    int answers = 0;
    Resources().InitRemote(Resources(), [&] { ++answers; });
    Resources().LoadAudio(Resources(), "2000", [&](AudioClipPtr clip) { answers += !clip; });
    // No frame is stepped between the calls and this check, so both callbacks must have run before
    // their calls returned. The song counts only if its clip is null.
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(FetchText("Notes/1"), "first chart");
    EXPECT_EQ(CurrentPlatform().http.NetworkRequestCount(), 0);
}

}  // namespace
}  // namespace fivelane
